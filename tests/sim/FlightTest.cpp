/*
 * Follows flights from boarding to unloading and checks who gets a seat, what is paid, how
 * passengers score the flight and what happens when something goes wrong. The usual path is to
 * connect a route, set fares and waiting passengers by hand, send the airplane off with Fly, and
 * then read the books, terminals, complaints and rating. Some tests call a single step, such as
 * ToSeatPassangers or LandingPassangers, to leave out the rest of the flight. The last two look at
 * the airplanes in the scene, which are taken from one pool per model and given back after
 * landing.
 */
#include "SimTest.h"
#include "app/pool/PoolManager.h"
#include "company/problems/MyProblems.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class FlightTest : public SimTest {
protected:
    // The complaints have to be in the world before the game starts, since several tests check
    // which of them were raised.
    void SetUp() override { world.company.problems = WorldData::Shipped().company.problems; }

    // Sets the fare, the average it is judged by and the price for the next flight alike.
    // Passengers then see an average fare, and the flight does not bring in another one.
    static void SetFare(Airplane& airplane, int fromId, float fare) {
        Airplane::Ticket& ticket = airplane.tempValues.tickets.at(fromId);
        ticket.average = ticket.current = ticket.previewPrice = fare;
    }

    /// Sends the airplane off from where it stands, and waits until it has been unloaded.
    void Fly(const AirplanePtr& airplane) {
        // Ends the service on the ground, without which the departure would be held back. The city
        // the airplane stands in is its destinationCityID, the end of its last flight. A failed
        // assertion leaves only this helper, so the calling test goes on.
        airplane->tempValues.timerToStartFlight = -1;
        At(airplane->destinationCityID).DepartureAirplane();
        ASSERT_TRUE(airplane->IsAirborne());
        ASSERT_TRUE(game.RunUntil([&] { return !airplane->IsAirborne(); }));
        // The airplane stops being airborne before its passengers are out, so two more frames are
        // needed for the unloading.
        game.RunFrames(2);
    }

    static std::vector<std::string> Problems() {
        std::vector<std::string> kinds;
        for (const ProblemPtr& problem : MyProblems::instance->problems) kinds.push_back(problem->id);
        return kinds;
    }
};

TEST_F(FlightTest, APassengerChangesPlanesAndPaysBothLegs) {
    // The extra is chosen by the length of the whole journey, and here only journeys of two legs
    // get one.
    world.tuning.addPrercentForEachTransitTicket = {0, 0, 60};
    StartDeserted();
    const AirplanePtr first = ConnectClosed(0, 1);
    const AirplanePtr second = ConnectClosed(1, 2);
    SetFare(*first, 0, 200);
    SetFare(*second, 1, 301);
    At(0).saved.passangers = {{.t = 90'000, .ts = 90'000, .p = *At(0).GetRoute(2)}};

    Fly(first);
    // A flight earns half of the ticket's fare, 200 / 2 = 100, and the extra of 60 percent on top.
    EXPECT_EQ(first->tempValues.allFlyRevenue, 100 + 60);
    ASSERT_EQ(At(1).saved.terminal.size(), 1U);
    EXPECT_THAT(At(1).saved.terminal[0].p, ElementsAre(2));
    // Takes the first airplane out of city 1. DepartureAirplane is not told which airplane to
    // send, and the second one has to be the one that leaves.
    At(1).Unpark(first->id);
    Fly(second);
    // 301 / 2 is cut to 150, and 60 percent of that is 90. The extra is still paid although only
    // one leg is left, so it does not depend on the rest of the path.
    EXPECT_EQ(second->tempValues.allFlyRevenue, 150 + 90);
    // The slot in the terminal is marked free and stays in the list.
    EXPECT_TRUE(At(1).saved.terminal[0].IsFree());
    EXPECT_THAT(At(2).saved.terminal, IsEmpty());
    EXPECT_EQ(second->tempValues.GetPassangers(), 0);
}

TEST_F(FlightTest, AFlightPaysParkingFeesAndFuelAndThenTakesTheNewFare) {
    world.tuning.indexFuel = 2;
    world.cities[0].timerToNextDeparture = 2.5f;
    world.cities[0].costParking[0] = 30;
    world.airplanes[0].timeToService = 1;
    world.airplanes[0].passangersSeat = 20;
    world.airplanes[0].costEnsurance = 60;
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    SetFare(*airplane, 0, 2'000'000);
    airplane->tempValues.tickets.at(0).minimumProfit = 4301;
    // The fare waiting to be taken over. It must not affect this flight and has to be the current
    // one after it, which the last check looks for.
    airplane->tempValues.tickets.at(0).previewPrice = 7;
    At(0).saved.passangers.assign(10, {.t = 90'000, .ts = 90'000, .p = {1}});
    const Money before = Hub().myMoney;
    Fly(airplane);

    constexpr Money kParking = 45 * 5;
    // Service is made up of the airport's fee of 2200, 2 for each of the 20 seats, and the
    // insurance of 60.
    constexpr Money kService = 2200 + 2 * 20 + 60;
    // The fuel index of 2 doubles one of the two amounts of 1000, and each of the 10 passengers
    // adds 3.
    constexpr Money kCost = 1000 + 2 * 1000 + kService + 3 * 10;
    // Ten passengers pay half of the fare of 2'000'000 each.
    constexpr Money kIncome = 10 * 1'000'000;
    EXPECT_EQ(Hub().myMoney - before, kIncome - kCost - kParking);
    // Parking lowers the revenue and is no part of the flying costs. The road's weekly profit
    // leaves it out altogether.
    EXPECT_EQ(Company().Get_Revenue(), kIncome - kParking);
    EXPECT_EQ(Company().Get_Flying(), kCost);
    EXPECT_EQ(airplane->tempValues.allFlySpend, kCost - kParking);
    EXPECT_EQ(Hub().roads[0]->GetProfitInWeek(), kIncome - kCost);
    EXPECT_EQ(airplane->tempValues.tickets.at(0).current, 7);
}

// Three seats are offered to five passengers, and the expected lists show the order of boarding:
// those with the least patience left go first. At an average fare that is 5, 20 and 40, while 90
// finds no seat and the one bound for city 3 is not considered.
TEST_F(FlightTest, WhoBoards) {
    world.airplanes[0].passangersSeat = 3;
    world.tuning.indexSeatPrice = 1.9f;
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    struct Row {
        const char* when;
        float priceRatio;
        bool isTerminalFull, isRecovering;
        std::vector<int> patienceOfSeated;
    };
    // At 1.7 times the average only those with little patience left accept, so 40 stays behind.
    // Twice the average is above indexSeatPrice and nobody boards. A full terminal shuts out the
    // passenger who would change planes there, and a recovering city takes only that one.
    for (const Row& row :
         {Row{"the fare is average", 1, false, false, {5, 20, 40}},
          Row{"it is dear", 1.7f, false, false, {5, 20}}, Row{"it is twice the average", 2, false, false, {}},
          Row{"the terminal there is full", 1, true, false, {5, 40, 90}},
          Row{"the city there is recovering", 1, false, true, {20}}}) {
        const auto passenger = [](int patience, CityPath path) {
            return Passanger{.t = patience, .ts = 100, .p = path};
        };
        At(0).saved.passangers = {passenger(90, {1}), passenger(20, {1, 2}), passenger(1, {3}),
                                  passenger(40, {1}), passenger(5, {1})};
        // Empties the seats of the previous row, as boarding fills only free ones.
        airplane->tempValues.passangers.assign(3, Passanger::EmptySeat());
        SetFare(*airplane, 0, 100);
        // Only the current fare is raised. The average stays at 100, so the ratio is the row's
        // own.
        airplane->tempValues.tickets.at(0).current *= row.priceRatio;
        At(1).isFullT = row.isTerminalFull;
        At(1).saved.timerRestoreAfterHuricane = row.isRecovering ? 10 : 0;
        At(0).ToSeatPassangers(1, airplane);

        std::vector<int> seated;
        for (const Passanger& seat : airplane->tempValues.passangers) {
            if (!seat.IsFree()) seated.push_back(seat.t);
        }
        EXPECT_EQ(seated, row.patienceOfSeated) << "when " << row.when;
    }
}

TEST_F(FlightTest, BoardingWearsDownTheFavouriteAndTheRegeneration) {
    world.airplanes[0].passangersSeat = 20;
    world.cities[0].passangerRndGenerateFavoriteRoad = {{1, 36}};
    world.cities[0].otherCityChance = 0;
    game.Start(world);
    const AirplanePtr airplane = ConnectClosed(0, 1);
    At(0).ToSeatPassangers(1, airplane);
    // The 20 who board take a share of 20 / 180 off the favourite's weight: 36 - 4 = 32.
    EXPECT_FLOAT_EQ(At(0).saved.passangerRndGenerateFavoriteRoad[0].value, 36 - 36.0f * 20 / 180);
    // They are also 10 percent of a pool of 200, and the regeneration falls by 10 points, from 36
    // to 26.
    EXPECT_FLOAT_EQ(At(0).passCountGenerate, 36 - 100.0f * 20 / 200);
}

TEST_F(FlightTest, WindAtTheOtherEndHoldsTheDepartureAndStillCostsParking) {
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    // The wind blows at the destination, and the departure is refused in the city where the
    // airplane stands.
    At(1).saved.isWind = true;
    At(0).DepartureAirplane();
    EXPECT_FALSE(airplane->IsAirborne());
    // The wait for the next attempt starts again at the full service time.
    EXPECT_EQ(airplane->tempValues.timerToStartFlight, airplane->timeService);
    EXPECT_LT(Company().Get_Revenue(), 0);
}

TEST_F(FlightTest, AFullTerminalLosesTransfersAndOldAirplanesDrawComplaints) {
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1, 4);
    airplane->year = 1970;
    // Leaves room for two of the passengers who change planes. The rest are lost, and they must
    // not stay on board either.
    At(1).maxDefaultTerminal = 2;
    At(0).saved.passangers.assign(300, {.t = 90'000, .ts = 90'000, .p = {1, 2}});
    Fly(airplane);
    EXPECT_EQ(At(1).saved.terminal.size(), 2U);
    EXPECT_EQ(airplane->tempValues.GetPassangers(), 0);
    EXPECT_THAT(Problems(), ElementsAre("bad_raiting_old_airplane", "full_terminal"));
    EXPECT_LE(RaitingPassangers::instance->raiting.GetEstimate(), 3);
}

TEST_F(FlightTest, AnOlderAirplanesPassengerDrawsTheFairScoreAndThenTheDearOne) {
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    // From this seed the city's first draw lets the second passenger score (the first never does). Worked
    // out by hand, its second draw gives 3 from [2, 4), 2 from [1, 4) and 4 from [3, 5) or [3, 6), and its
    // third 1 from [1, 3), 0 from [0, 3) and 3 from [3, 4).
    constexpr std::uint32_t kSeed = 33;
    struct Row {
        int year;
        float priceRatio;
        int score;
        /// Of the city's generator, the passenger's own draw included.
        int draws;
    };
    for (const Row& row : {Row{2022, 1, 5, 1}, Row{2022, 2, 4, 2}, Row{2005, 1, 4, 2}, Row{2005, 2, 3, 3},
                           Row{1995, 1, 3, 2}, Row{1995, 2, 1, 3}, Row{1970, 1, 2, 2}, Row{1970, 2, 0, 3}}) {
        airplane->year = row.year;
        for (auto& [cityId, ticket] : airplane->tempValues.tickets) {
            ticket.average = 100;
            ticket.current = ticket.previewPrice = 100 * row.priceRatio;
        }
        // Two passengers, because the first one gives no score and the second gives exactly one.
        airplane->tempValues.passangers.assign(2, {.t = 90'000, .ts = 90'000, .p = {1}});
        RaitingPassangers::instance->raiting = {};
        // The same seed in each row makes the draws comparable from row to row.
        At(1).rndBrell = Xorshift(kSeed);
        At(1).LandingPassangers(airplane);

        Xorshift expected(kSeed);
        // One call moves the generator by one step whatever the range is. Equal generators below
        // thus prove the number of draws, and a superfluous draw would be noticed even where the
        // score is right.
        for (int draw = 0; draw < row.draws; ++draw) expected.NextInt(0, 1);
        const auto when = testing::Message() << "built in " << row.year << " at " << row.priceRatio << "x";
        EXPECT_EQ(At(1).rndBrell, expected) << when;
        // A dear flight on an older airplane draws twice for its score, but one score is booked:
        // for 2005 at twice the fare the 4 is replaced by a 3.
        EXPECT_EQ(RaitingPassangers::instance->raiting.all, 1) << when;
        EXPECT_EQ(RaitingPassangers::instance->raiting.sum, row.score) << when;
    }
}

TEST_F(FlightTest, AnEmergencyGroundsTheAirplaneAndDropsItsRouteWithAllPenalties) {
    world.tuning.caseOfEmergency = 100;
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    // The repair is overdue, and with a chance of 100 the emergency is certain on the next flight.
    airplane->repair.timerToRepair = -1;
    // A support contract for city 1, which is broken when the emergency removes the only route
    // there. The penalty expected below is the 1'000'000 plus 30 percent.
    At(0).saved.support = {.isSupport = true, .timer = 1000, .money = 1'000'000, .idCity = 1};
    At(1).saved.timerRestoreAfterHuricane = 1000;
    Fly(airplane);
    // Gives the removal of the route time to finish, as it goes on after the unloading.
    game.RunSeconds(1);

    EXPECT_TRUE(airplane->repair.isBroken);
    EXPECT_EQ(airplane->cost, airplane->obj->minCostUsed);
    EXPECT_EQ(airplane->roadID, 0);
    EXPECT_EQ(airplane->history.at(0).description, "m_235");
    EXPECT_THAT(Problems(), ElementsAre("emergency_situation_loss", "emergency_situation"));
    EXPECT_GE(Company().GetLawyerStatSum().valueAirportCrash, 1'000'000 / 9);
    EXPECT_EQ(Company().GetLawyerStatSum().valuePenalitySupport, 1'300'000);
    EXPECT_TRUE(At(1).saved.penalityHuricane);
    EXPECT_THAT(At(1).saved.airplanes, IsEmpty());
    EXPECT_THAT(Hub().roads, IsEmpty());
    // With the road gone, the path from city 0 to city 1 must be forgotten too.
    EXPECT_EQ(At(0).GetRoute(1), nullptr);
}

TEST_F(FlightTest, TwoRoutesDroppedInOneCityInOneFrameAreBothDeleted) {
    StartDeserted();
    // Both routes are given up before a frame runs, so city 1 has two removals waiting at once.
    // Neither may take the place of the other.
    for (const AirplanePtr& airplane : {ConnectClosed(1, 0), ConnectClosed(1, 2)}) {
        At(1).TakeOffAirplaneFromRoute(*airplane);
    }
    game.RunSeconds(1);
    EXPECT_THAT(Hub().roads, IsEmpty());
    EXPECT_THAT(At(1).saved.airplanes, IsEmpty());
}

TEST_F(FlightTest, EachTypeFliesItsOwnModelFromThatModelsPool) {
    for (AirplanePlorvant& type : world.airplanes) type.prefab = "large";
    world.airplanes[0].prefab = world.airplanes[1].prefab = "small";
    StartDeserted();
    // Many types share two model names, and each name must get one template, not one for each
    // type.
    ASSERT_EQ(Hub().prefabAirplanes.size(), 2U);
    const std::array airplanes{ConnectClosed(0, 1, 0), ConnectClosed(0, 2, 1), ConnectClosed(0, 3, 2)};
    for ([[maybe_unused]] const auto& airplane : airplanes) At(0).DepartureAirplane();

    // Reads the ids of the airplanes now flying from the pool of one model, and checks on the way
    // that each copy knows the pool it has to go back to.
    const auto flownBy = [](const std::string& model) {
        const engine::Template& prefab = Hub().prefabAirplanes.at(model);
        std::vector<int> ids;
        for (const auto& object : PoolManager::Instance->m_PoolsActiveObjects.at(prefab)) {
            const auto& flying = object->Get<ObjectInScene::Airplane>();
            EXPECT_EQ(flying.PoolOwner(), prefab);
            EXPECT_EQ(flying.PoolOwner().Name(), model);
            ids.push_back(flying.id);
        }
        return ids;
    };
    EXPECT_THAT(flownBy("small"), UnorderedElementsAre(airplanes[0]->id, airplanes[1]->id));
    EXPECT_THAT(flownBy("large"), ElementsAre(airplanes[2]->id));

    // Landed, each copy is free again in its own model's pool and in no other.
    ASSERT_TRUE(game.RunUntil([&] {
        return std::ranges::none_of(airplanes,
                                    [](const AirplanePtr& airplane) { return airplane->IsAirborne(); });
    }));
    game.RunFrames(2);
    EXPECT_THAT(flownBy("small"), IsEmpty());
    EXPECT_THAT(flownBy("large"), IsEmpty());
    // The airplane now stands in city 3 with its service running. Ending that lets it fly again
    // with a copy from the same pool.
    airplanes[2]->tempValues.timerToStartFlight = -1;
    At(3).DepartureAirplane();
    EXPECT_THAT(flownBy("large"), ElementsAre(airplanes[2]->id));
    EXPECT_THAT(flownBy("small"), IsEmpty());
}

TEST_F(FlightTest, APooledAirplaneStartsCleanAndFliesLevelAlongTheReversedPath) {
    StartDeserted();
    const AirplanePtr airplane = ConnectClosed(0, 1);
    // The first flight uses a pooled copy and brings the airplane to city 1, so the next one flies
    // the path backwards.
    Fly(airplane);
    airplane->tempValues.timerToStartFlight = -1;
    At(1).DepartureAirplane();
    const auto& flying = PoolManager::Instance->m_PoolsActiveObjects.at(Hub().PrefabAirplane(*airplane->obj))
                             .at(0)
                             ->Get<ObjectInScene::Airplane>();
    // Checked before a frame runs: the copy still moving from its last flight would be a leftover.
    EXPECT_FALSE(flying.isMove);
    game.RunFrames(20);

    const engine::Vec3 position = flying.GetTransform().Position();
    // Twenty frames move the airplane 19 times, as the first does not count towards the distance.
    // At 60 frames a second that is 19 / 60 of the speed.
    EXPECT_NEAR(glm::distance(position, At(1).Position()), airplane->obj->speed() * 19 / 60, 0.02);
    EXPECT_LT(engine::AngleBetween(flying.body->transform.Forward(), At(0).Position() - position), 2);
    // The globe's centre is the origin, so the position itself points straight up from the ground.
    EXPECT_LT(engine::AngleBetween(flying.body->transform.Up(), position), 5);
    EXPECT_TRUE(flying.body->IsActive());
}

}  // namespace
}  // namespace airline
