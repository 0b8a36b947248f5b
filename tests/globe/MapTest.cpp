/*
 * Checks that what the map shows agrees with what the pointer finds on it: places, cities,
 * airplanes and name labels. Positions are projected to pixels and rays are cast back from there,
 * so drawing and picking are tested against each other. Tests with airplanes place a route first
 * and then run the game until the airplanes are in the air, since they join airplanesInRoute only
 * with time.
 */
#include <set>

#include "engine/physics/Physics.h"
#include "engine/render/text/TextLayout.h"
#include "globe/GlobeFixture.h"
#include "globe/Layers.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "globe/view/CityNames.h"
#include "globe/view/Looks.h"
#include "sim/fleet/FlyingAirplane.h"

namespace airline {
namespace {

using engine::Vec2;

class Map : public GlobeFixture {
protected:
    static const engine::Object* Picked(Vec2 pixel, engine::LayerMask mask = layer::kCityPick) {
        // Only objects on the mask's layers can be hit, and a miss gives null.
        const auto hit = engine::Use<engine::Physics>().Raycast(Camera().ScreenPointToRay(pixel), mask);
        return hit ? hit->object : nullptr;
    }
};

TEST_F(Map, EastIsOnTheRightAndTheSeaIsWhereItBelongs) {
    LookAt("RIX", "LHR");
    EXPECT_GT(PixelOf("RIX").x, PixelOf("LHR").x);
    EXPECT_GT(PixelOf("RIX").y, PixelOf("VNO").y);

    const auto isOcean = [](float latitude, float longitude) {
        const engine::Vec3 up = engine::PointOnSphere(latitude, longitude, 1);
        // The ray starts 30 units from the centre above the place and points straight down, so the
        // answer does not depend on where the camera looks.
        return RaycastCamera::instance->IsOcean({up * 30.0f, -up});
    };
    EXPECT_TRUE(isOcean(30, -40)) << "the mid-Atlantic";
    EXPECT_TRUE(isOcean(-25, 180)) << "the Pacific, on the map's seam";
    EXPECT_TRUE(isOcean(-23, -10)) << "the South Atlantic";
    EXPECT_FALSE(isOcean(23, 10)) << "the Sahara";
    EXPECT_FALSE(isOcean(42, 50.5f)) << "the Caspian";
}

TEST_F(Map, EveryCityCanBePickedAtEveryZoomButNotThroughTheEarth) {
    for (const float zoom : {2.5f, 24.0f}) {
        for (const auto& city : Hub().cities) {
            LookAt(city->airportCode, city->airportCode, zoom);
            // Two pixels off the centre, a city must still be hit at both ends of the zoom, so its
            // target has to have some width on the screen.
            EXPECT_EQ(Picked(PixelOf(city->airportCode) + Vec2(2, 2)), &city->Owner()) << city->cityName;
        }
    }
    LookAt("LAX", "LAX");
    EXPECT_EQ(Picked(PixelOf("LAX") - Vec2(20, 0)), &CityOf("LAX").Owner());
    LookAt("SYD", "SYD");
    // London lies behind the globe here, yet it still projects to a pixel. Hitting nothing or some
    // other object there is fine, hitting London is not.
    EXPECT_NE(Picked(PixelOf("LHR")), &CityOf("LHR").Owner());
}

TEST_F(Map, AnAirplaneCanBePickedOnceItIsOutOfItsCitysReach) {
    ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(Acquire(1042), CityOf("RIX"), CityOf("VNO")));
    LookAt("RIX", "VNO", 7);
    ASSERT_TRUE(game.RunUntil([] { return !Hub().airplanesInRoute.empty(); }));
    const engine::Object& airplane = Hub().airplanesInRoute[0]->Owner();
    const auto pixel = [&] { return Camera().WorldToScreenPoint(airplane.transform.Position()); };
    // Just after take-off the airplane is still over Riga, and the city wins the pick.
    EXPECT_EQ(Picked(pixel()), &CityOf("RIX").Owner());
    // One pixel beyond the pick radius the airplane is clear of the city, which makes the two
    // checks below hold without regard to rounding.
    ASSERT_TRUE(
        game.RunUntil([&] { return glm::distance(pixel(), PixelOf("RIX")) > look::kPickRadius + 1; }));
    EXPECT_EQ(Picked(pixel(), layer::kAirplanePick), &airplane);
    EXPECT_NE(Picked(pixel()), &CityOf("RIX").Owner());
}

TEST_F(Map, EachAirplaneIsDrawnAsTheModelOfItsType) {
    for (const AirplanePlorvant& type : Hub().airplanes) {
        EXPECT_TRUE(look::AirplaneShape(type.prefab).Exists())
            << type.nameAirplane << " flies " << type.prefab;
    }
    ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(Acquire(1042), CityOf("RIX"), CityOf("VNO")));
    ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(Acquire(1050), CityOf("VNO"), CityOf("RIX")));
    ASSERT_TRUE(game.RunUntil([] { return Hub().airplanesInRoute.size() == 2; }));

    std::set<std::string> drawn;
    for (const auto& flying : Hub().airplanesInRoute) {
        const engine::Sprite model = look::AirplaneShape(flying->airplane->obj->prefab);
        // An airplane has two bodies, one of them for its active state, and both must carry the
        // model of its type.
        for (const engine::Object* body : {flying->bodyObject.Get(), flying->bodyObjectActive.Get()}) {
            body->ForEach<engine::SpriteRenderer>([&](const engine::SpriteRenderer& layer) {
                EXPECT_EQ(layer.sprite, model) << flying->airplane->obj->nameAirplane;
            });
        }
        // Names in a set collapse when equal, so two entries mean two different models.
        drawn.insert(model.Name());
    }
    EXPECT_EQ(drawn.size(), 2U) << "a turboprop and a jet look alike";
}

TEST_F(Map, NamesCoverNeitherEachOtherNorAMarkerAndGoWithTheirCity) {
    auto& names = Hub().parentRoad->Get<CityNames>();
    const auto isNamed = [&](std::string_view code) {
        const auto& labels = names.LabelsIn(Camera().GetView());
        // A count of exactly one also rules out a city that is labelled twice.
        return std::ranges::count(labels, &CityOf(code), &CityNames::Label::city) == 1;
    };
    for (const float zoom : {24.0f, 10.0f, 4.5f}) {
        LookAt("RIX", "VNO", zoom);
        const auto& labels = names.LabelsIn(Camera().GetView());
        for (const auto& label : labels) {
            const auto touches = [&](const auto& other) {
                return other.box.Overlaps(label.box) || label.box.Contains(PixelOf(other.city->airportCode));
            };
            // Each label overlaps itself, so a count of one means that it touches no other label
            // and covers no other labelled city's marker.
            EXPECT_EQ(std::ranges::count_if(labels, touches), 1) << label.text->Text();
        }
    }
    EXPECT_TRUE(isNamed("RIX") && isNamed("VNO"));
    CityMarker::Of(CityOf("RIX")).Show(false);
    game.RunFrames(1);
    EXPECT_FALSE(isNamed("RIX"));
}

}  // namespace
}  // namespace airline
