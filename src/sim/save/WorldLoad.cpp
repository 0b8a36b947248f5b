// How the hub rebuilds the saved world, or begins a new one, while the overlay covers the screen.
#include <unordered_set>

#include "app/SettingKeys.h"
#include "app/flow/Fade.h"
#include "app/pool/PoolManager.h"
#include "app/save/DamagedSave.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "company/challenges/Chalenges.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "company/storms/HuricaneController.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/GeneratePassangersThread.h"
#include "sim/save/Records.h"
#include "sim/save/SaveKeys.h"

namespace airline {
namespace {

using namespace std::chrono_literals;

constexpr double kSettlingSeconds = 0.5;
/// Between two cities the worker lets go of the world for this long, so that frames go on and name the city
/// being read. It is short, since it comes once a city: over the whole world it adds a few frames.
constexpr auto kPauseBetweenCities = 250us;
constexpr int kSettlingFrames = 3;
constexpr float kAbsurdCost = 1e12f;

/// A block that fails costs only its own records.
engine::Routine RunBlock(engine::Routine work, const char* logLine, std::shared_ptr<bool> isThreadRuning) {
    // A failure becomes a damage note here, because the flag below has to be cleared in that case
    // too: LoadBlock polls it each frame and would otherwise keep waiting. The log line is written
    // after a failed block as well.
    try {
        co_await work;
    } catch (const std::exception& error) {
        NoteDamagedRecord(error.what());
    }
    *isThreadRuning = false;
    if (logLine) engine::log::Info("{}", logLine);
}

engine::Routine Settle() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await engine::EndOfFrame();
}

engine::Routine MeasureChallenges() {
    MyCompany::instance->chalenges->UpdateDataStart();
    co_return;
}

engine::Routine KeepDamagedFile() {
    co_await engine::unlocked([] { DamagedSave::KeepCopy(); });
}

/// Whether the record is of a type that the catalogue has.
bool BindType(const AirplanePtr& airplane) {
    // A null record is refused like an unknown type, and is noted with the id -1. What passes has
    // a non-null `obj`, which DropAstray reads without a check, so this has to run before it.
    if (airplane) airplane->obj = Hub().GetAirplaneObj(airplane->objID);
    if (airplane && airplane->obj) return true;
    NoteDamagedRecord(fmt::format("there is no airplane type {}", airplane ? airplane->objID : -1));
    return false;
}

void ForgetNetwork(City& city) {
    city.saved.citiConnections.clear();
    city.saved.allConnectionsRoad.clear();
    city.saved.listMatrixRoutes.clear();
    city.IndexRoutes();
}

std::vector<std::string> CityKeys() {
    std::vector<std::string> keys;
    for (const auto& city : Hub().cities) keys.push_back(city->SaveKey());
    return keys;
}

/// `sharedId` may recur, as that of the offers does.
void DropTwins(std::vector<AirplanePtr>& list, std::optional<int> sharedId = std::nullopt) {
    // The first airplane with an id stays: of the ids 4, 7, 4 the last is dropped. Without a
    // `sharedId` the comparison with the empty optional is true, so all ids are checked. The set
    // is captured by reference, as the algorithm may copy the predicate and the copies have to
    // share it.
    std::unordered_set<int> ids;
    const auto isTwin = [&ids, sharedId](const AirplanePtr& one) {
        return one->id != sharedId && !ids.insert(one->id).second;
    };
    if (std::erase_if(list, isTwin) > 0) NoteDamagedRecord("two airplanes have the same id");
}

/// The cities of its route, or where it stands without one, and a year in which its type was built.
void DropAstray(std::vector<AirplanePtr>& list) {
    const auto isAstray = [](const AirplanePtr& airplane) {
        return !Hub().GetCityById(airplane->departureCityID) ||
               !Hub().GetCityById(airplane->destinationCityID);
    };
    if (std::erase_if(list, isAstray) > 0) NoteDamagedRecord("an airplane names no such city");
    const auto isOutOfTime = [](const AirplanePtr& airplane) {
        return airplane->year < airplane->obj->yearMin || airplane->year > airplane->obj->yearMax;
    };
    if (std::erase_if(list, isOutOfTime) > 0) NoteDamagedRecord("an airplane has no such build year");
}

/// An airplane leaves the market before it joins a route, so no offer is on one.
void KeepOffersOffRoutes(std::string_view key, std::vector<AirplanePtr>& offers) {
    const auto isOnRoute = [](const AirplanePtr& offer) {
        return offer->roadID != 0 || !offer->path.empty();
    };
    // One offer on a route is enough to clear the marks of the whole list, which changes nothing
    // for the others. The offers themselves stay on the market.
    if (std::ranges::none_of(offers, isOnRoute)) return;
    NoteDamagedRecord(fmt::format("an offer of {} is on a route", key));
    for (const AirplanePtr& offer : offers) {
        offer->roadID = 0;
        offer->path.clear();
    }
}

/// The routes that an airplane has left were between cities of this world.
void DropHistoryOfNoCity(std::string_view key, std::vector<AirplanePtr>& list) {
    const auto namesNoCity = [](const Airplane::History& entry) {
        return !Hub().GetCityById(entry.city1) || !Hub().GetCityById(entry.city2);
    };
    std::size_t dropped = 0;
    for (const AirplanePtr& airplane : list) dropped += std::erase_if(airplane->history, namesNoCity);
    if (dropped > 0) NoteDamagedRecord(fmt::format("a former route in {} names no such city", key));
}

void DropUndatedDays(std::string_view key, std::vector<AirplanePtr>& list) {
    std::size_t undated = 0;
    // Days count from 0, so a day equal to kDaysPerWeek is already out. The overload without a key
    // only counts, so that all airplanes and both lists share one note.
    for (const AirplanePtr& airplane : list) {
        for (auto* days : {&airplane->tempValues.weekStat, &airplane->tempValues.weekStatTraffic})
            undated += DropOutOfRange(*days, 0, kDaysPerWeek - 1, &Airplane::WeekStat::dayOfWeek);
    }
    if (undated > 0) NoteUndated(key, "day");
}

/// No flight could be settled with such tickets. An airplane without any is given new ones.
void DropAbsurdTickets(Airplane& airplane) {
    // Written as a negated `<` so that NaN is caught, since a comparison with NaN is false. One
    // such ticket empties the airplane's whole map.
    const auto isAbsurd = [](const auto& entry) {
        return !(std::abs(entry.second.minimumProfit) < kAbsurdCost);
    };
    if (std::ranges::none_of(airplane.tempValues.tickets, isAbsurd)) return;
    NoteDamagedRecord(fmt::format("the tickets of airplane {} have no sensible cost", airplane.id));
    airplane.tempValues.tickets = {};
}

// A NaN distance fails `>= 0` and an infinite one fails isfinite. The last test refuses an id that
// a road already has, so of two records with the same id the first one added wins. The record
// therefore has to be judged before its own AddRoad.
bool IsSound(const LineRoadSave& road) {
    return Hub().GetCityById(road.startCity) && Hub().GetCityById(road.endCity) &&
           road.startCity != road.endCity && road.path.size() >= 2 && road.distance >= 0 &&
           std::isfinite(road.distance) && !Hub().GetRoadById(road.id);
}

/// Tickets are priced for the two ends of the airplane's route, and an airplane leaves its tickets behind
/// with its route.
bool HasTicketsOfItsRoute(const Airplane& airplane, const LineRoad* road) {
    // Having no tickets passes with or without a route, but tickets without a route do not. For a
    // route from 3 to 12, tickets for 3 and 9 fail although there are two of them.
    const auto& tickets = airplane.tempValues.tickets;
    if (tickets.empty()) return true;
    return road && tickets.size() == 2 && tickets.contains(road->saved.startCity) &&
           tickets.contains(road->saved.endCity);
}

/// A route that lists an airplane which is not its own would never be rid of it.
void ReleaseStrangers(LineRoad& road) {
    // The airplane is used without a null check: RestoreRoads has already dropped the ids for
    // which it found no airplane.
    const auto isStranger = [&road](int id) { return Hub().GetAirplaneById(id)->roadID != road.id(); };
    if (std::erase_if(road.saved.airplanes, isStranger) == 0) return;
    NoteDamagedRecord(fmt::format("route {} lists an airplane that is not on it", road.id()));
    if (!road.saved.airplanes.empty()) return;
    road.Disconnect();
    road.Delete();
}

}  // namespace

engine::Routine GameController::WaitForLoad() const {
    while (isLoadingWait) co_await engine::EndOfFrame();
}

// Each block is awaited before the next starts, because later ones lean on earlier results:
// RestoreRoads looks up the airplanes and cities that a route names, and GroundStrayAirplanes
// compares both sides once the roads stand. A block that fails with a std::exception leaves only a
// note, so the steps after it still run.
engine::Routine GameController::_Load() {
    BeginGame();
    co_await LoadAirplanes(text::kLoadingFleet, save_key::kFleet, &myAirplanes, "finish load my airplane");
    DropTwins(myAirplanes);
    for (const AirplanePtr& airplane : myAirplanes) DropAbsurdTickets(*airplane);
    co_await LoadAirplanes(text::kLoadingMarket, save_key::kOffers, &shopAirplanes,
                           "finish load shop airplane");
    DropTwins(shopAirplanes, ShopAirplines::kOfferId);
    co_await LoadAirplanes(text::kLoadingManufacturers, save_key::kManufacturerOffers,
                           &ShopAirplines::instance->airplanesManufacture,
                           "finish load manufacture airplane");
    co_await LoadBlock(text::kLoadingNetwork, LoadRecord(save_key::kCitiesWithRoad, &cacheCitiesWithRoadSave),
                       "finish load cache roads");
    RestoreCacheAndMoney();
    co_await LoadBlock(text::kLoadingProblems, MyProblems::instance->Load(), "finish load problems");
    MyProblems::instance->isLoad = true;
    co_await LoadBlock(text::kLoadingCompany, MyCompany::instance->LoadStart(), "finish load my company");
    engine::Guarded([] { Presenter::Current().UpdateMyMoney(); });

    // Parses the city records in parallel before the cities are started one by one. Forget then
    // frees what no city has taken.
    co_await LoadBlock(nullptr, ReadAhead<CitySave>::Read(CityKeys()), "finish read cities");
    co_await ForEachCityOnThread(&City::StartFrame, "end city frame");
    ReadAhead<CitySave>::Forget();
    if (!cities.empty() && cities.front()->saved.passangers.empty()) {
        co_await ForEachCityOnThread(&City::StartRndGenerate, "end generate");
    }
    for (const auto& city : cities) engine::Guarded([&city] { city->StartFrame2(); });
    co_await RestoreRoads();

    co_await LoadBlock(text::kLoadingWeather, HuricaneController::instance->LoadHuricane(),
                       "finish load weather");
    HuricaneController::instance->isLoad = true;
    co_await LoadBlock(text::kLoadingBanks, Banks::instance->Load(), "finish load banks");
    Banks::instance->isLoad = true;
    for (const auto& city : cities) city->StartFly();
    engine::Guarded([this] { GroundStrayAirplanes(); });
    co_await FinishLoad();
}

// On a first start the balance is stored before the started flag, so the flag is not set without a
// balance beside it. Relaxing mode is applied earlier, so that the sum stored is already the one
// of that mode.
void GameController::BeginGame() {
    indexMaxPassangers = 1;
    isLoadingWait = true;
    isRelaxingMode = PlayerSave::GetInt(setting::kRelaxingMode) == 1;
    if (isRelaxingMode) myMoney = myMoneyRelaxing;
    if (PlayerSave::GetInt(Utils::GameKey(save_key::kStarted)) != 0) return;
    PlayerSave::SetString(Utils::GameKey(save_key::kMoney), std::to_string(myMoney));
    engine::log::Info("set init money");
    PlayerSave::SetInt(Utils::GameKey(save_key::kStarted), 1);
}

// Runs `work` on a worker and returns when it has ended, whether well or with a std::exception. A
// null label leaves the text on the overlay as it is, and a null log line logs nothing.
engine::Routine GameController::LoadBlock(const char* labelKey, engine::Routine work, const char* logLine) {
    if (labelKey) Fade::SetLabel(LocalizationManager::GetWord(labelKey));
    const auto isThreadRuning = std::make_shared<bool>(true);
    StartWorker("Load saves", engine::Priority::Normal, RunBlock(std::move(work), logLine, isThreadRuning));
    while (*isThreadRuning) co_await engine::NextFrame();
}

engine::Routine GameController::LoadAirplanes(const char* labelKey, const char* key,
                                              std::vector<AirplanePtr>* list, const char* logLine) {
    // The types are found in the same hold of the lock, so that no frame sees a record without its own.
    const auto read = [key, list]() -> engine::Routine {
        // If this throws, the checks below are skipped and RunBlock notes the damage. BindType has
        // to come first: it removes null records and fills in `obj`, and the others dereference
        // the airplanes unchecked.
        co_await LoadRecord(key, list);
        std::erase_if(*list, std::not_fn(BindType));
        DropAstray(*list);
        if (key != std::string_view(save_key::kFleet)) KeepOffersOffRoutes(key, *list);
        DropHistoryOfNoCity(key, *list);
        DropUndatedDays(key, *list);
    };
    co_await LoadBlock(labelKey, engine::Keep(read), logLine);
}

// Needs the list that the block before it read, and the starting sum in `myMoney` to fall back on.
void GameController::RestoreCacheAndMoney() {
    for (const int cityId : cacheCitiesWithRoadSave) {
        if (City* city = GetCityById(cityId)) {
            AppendOnce(cacheCitiesWithRoad, engine::Handle<City>(city));
        } else {
            NoteDamagedRecord(fmt::format("there is no city {}", cityId));
        }
    }
    cacheCountRoads = PlayerSave::GetInt(Utils::GameKey(save_key::kRoadCount));
    // A balance that cannot be read becomes the starting sum.
    myMoney = ReadAmount(save_key::kMoney).value_or(myMoney);
}

// Runs one step of City for all cities in turn on the passenger thread, while this routine and the
// label routine look at isRunning each frame and end when it falls.
engine::Routine GameController::ForEachCityOnThread(engine::Routine (City::*step)(), const char* logLine) {
    StartRoutine(_DisplayLoadCity());
    GeneratePassangersThread::Start([this, step, logLine]() -> engine::Routine {
        for (const auto& city : cities) {
            loadingNameCity = city->cityNameLang();
            co_await engine::sleep(kPauseBetweenCities);
            co_await ((*city).*step)();
        }
        engine::log::Info("{}", logLine);
    });
    while (GeneratePassangersThread::isRunning) co_await engine::NextFrame();
}

engine::Routine GameController::_DisplayLoadCity() {
    // This routine is started before the thread: tested at once, isRunning could still be false
    // and the city names would not be shown.
    co_await engine::EndOfFrame();
    while (GeneratePassangersThread::isRunning) {
        Fade::SetLabel(LocalizationManager::GetWord(text::kLoadingCity) + ": " + loadingNameCity);
        co_await engine::EndOfFrame();
    }
}

// Rebuilds the roads one after another, each only when the one before has called its `_action`. If
// the record cannot be read, the list stays empty and no road is made.
engine::Routine GameController::RestoreRoads() {
    const auto rds = std::make_shared<std::vector<LineRoadSave>>();
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the closure's copy constructor
    const auto read = [rds]() -> engine::Routine { co_await LoadRecord(save_key::kRoads, rds.get()); };
    co_await LoadBlock(text::kLoadingRoutes, engine::Keep(read), "finish load rooads");
    // The airplanes that were in the air come out of the pool.
    while (!PoolManager::Instance->IsReady()) co_await engine::NextFrame();

    for (LineRoadSave& record : *rds) {
        if (record.airplanes.empty()) continue;
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda's closure
        const auto isStranger = [this, &record](int airplaneId) {
            // An airplane without a route may stay. For route 5, airplanes whose roadID is 5 or 0
            // are kept, and one with 8 is dropped.
            const AirplanePtr airplane = GetAirplaneById(airplaneId);
            return !airplane || (airplane->roadID != 0 && airplane->roadID != record.id);
        };
        const bool isSound = IsSound(record);
        // The removal stands first in the condition, so that it is not short-circuited away. A
        // sound record that only lost some airplanes is noted and still rebuilt.
        if (std::erase_if(record.airplanes, isStranger) > 0 || !isSound) {
            NoteDamagedRecord(fmt::format("route {} has no such cities, path or airplanes", record.id));
        }
        if (!isSound || record.airplanes.empty()) continue;

        record.lastProfit = 0;
        LineRoad& road = AddRoad(std::move(record));
        // The flag has to be up and the callback set before SetLineRoad, or a call from within it
        // would be missed and the loop would not end. It is shared, because the callback holds on
        // to it too.
        const auto isWait = std::make_shared<bool>(true);
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda's closure
        road._action = [isWait] { *isWait = false; };
        road.SetLineRoad();
        while (*isWait) co_await engine::EndOfFrame();
    }
}

void GameController::GroundStrayAirplanes() const {
    // Goes over a copy of the list, as ReleaseStrangers may delete the road it is given. The roads
    // come before the airplanes, so that KeepOnRoute sees lists without strangers.
    for (const auto& road : std::vector(roads)) ReleaseStrangers(*road);
    for (const AirplanePtr& airplane : myAirplanes) {
        if (airplane->roadID != 0) KeepOnRoute(airplane);
        const LineRoad* road = RouteOf(*airplane);
        if (HasTicketsOfItsRoute(*airplane, road)) continue;
        NoteDamagedRecord(fmt::format("the tickets of airplane {} are for another route", airplane->id));
        airplane->tempValues.tickets = {};
        if (road) City::TicketCreate(*airplane, *road);
    }
}

// Both sides have to agree: the airplane names the route, and the route lists the airplane. If
// airplane 7 names route 5 but that lists only 8, airplane 7 is unparked in all cities and loses
// its roadID.
void GameController::KeepOnRoute(const AirplanePtr& airplane) const {
    const LineRoad* road = GetRoadById(airplane->roadID);
    if (road && Contains(road->saved.airplanes, airplane->id)) return AddToRoadFix(airplane, true);
    NoteDamagedRecord(fmt::format("airplane {} is not on route {}", airplane->id, airplane->roadID));
    for (const auto& city : cities) city->Unpark(airplane->id);
    airplane->roadID = 0;
    CityAt(0).TakeOffAirplaneFromRoute(*airplane);
}

// isLoadingWait stays up until the repairs below are done, and SaveWorld throws while it is up, so
// no half-repaired world is saved.
engine::Routine GameController::FinishLoad() {
    Fade::SetLabel(LocalizationManager::GetWord(text::kLoadingLastSteps));
    co_await engine::Seconds(kSettlingSeconds);
    Fade::SetActiveLoading(false);
    co_await LoadBlock(nullptr, MeasureChallenges(), nullptr);
    co_await Settle();
    engine::Guarded([] { ShopAirplines::instance->CreateItemsManufacture(); });
    co_await Settle();
    try {
        co_await Presenter::Current().PrebuildLists();
    } catch (const std::exception& error) {
        engine::log::Error("Exception: {}", error.what());
    }
    // Asked after the blocks and checks that may leave a note. The file is copied while SaveWorld
    // still refuses to run, so that no new save of the world replaces the damaged records first.
    if (TakeDamageNote()) {
        co_await LoadBlock(nullptr, KeepDamagedFile(), nullptr);
        // The stored paths may lead over routes that were lost, or be lost themselves.
        for (const auto& city : cities) ForgetNetwork(*city);
        cacheCitiesWithRoad.clear();
        UpdateAllCitiesWithRoad();
    }

    isLoadingWait = false;
    co_await engine::EndOfFrame();
    MyCompany::instance->chalenges->isUpdating = true;
    MyCompany::instance->isLoad = true;
    Fade::Deactive();
    engine::log::Info("---=== FINISH ===---");
    DamagedSave::TellPlayer();
}

}  // namespace airline
