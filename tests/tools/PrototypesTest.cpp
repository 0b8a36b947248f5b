/*
 * Runs the prototype scenes headless and compares what they compute with results known in advance.
 * The tests for flights, paths and outlines read components and the log directly, while the one
 * for drawn lines goes through clicks and keys as a user would. Several tests change a component
 * after its scene has loaded and then run frames, so the order of these steps matters.
 */
#include "engine/platform/Input.h"
#include "support/engine/UiDriver.h"
#include "tools/ToolTest.h"
#include "tools/flights/FlightsController.h"
#include "tools/flights/TestFlightMove.h"
#include "tools/geo/EarthMapping.h"
#include "tools/geo/GeoData.h"
#include "tools/paths/TestJobs.h"

namespace airline {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using Prototypes = ToolTest;

TEST_F(Prototypes, JobsFlyEveryModelToTheOriginAndLeaveItSoundThere) {
    game.LoadScene("flights");
    const auto& controller = InScene<FlightsController>();
    // Copies the positions, since the run changes the controller's own.
    const std::vector<Vec3> before = controller.positions;
    // A wing at the origin makes no triangle with the other.
    controller.Owner().Child(0).transform.localPosition = Vec3(0);
    controller.Owner().Child(0).Get<TestFlightMove>().local->transform.SetPosition(Vec3(0));
    game.RunSeconds(0.5);

    ASSERT_EQ(before.size(), 1000U);
    EXPECT_EQ(controller.positions[0], Vec3(0));
    // Normalising a direction of zero length gives NaN, which would spread into the rotation.
    EXPECT_FALSE(
        std::isnan(controller.Owner().Child(0).Get<TestFlightMove>().body->transform.localRotation.w));
    // Starts at 1 because model 0 was moved by hand after the copy was taken.
    for (int i = 1; i < 1000; ++i) {
        const engine::Transform& model = controller.Owner().Child(i).transform;
        const Vec3 start = before[static_cast<std::size_t>(i)];
        // Each model comes one unit closer and stops at the origin: one that starts 5 away ends at
        // 4, and one that starts 0.4 away ends at 0.
        ASSERT_NEAR(glm::length(model.Position()), std::max(glm::length(start) - 1, 0.0f), 0.01f);
        // A model that has arrived has no direction left to face.
        if (model.Position() != Vec3(0)) ASSERT_LT(engine::AngleBetween(model.Forward(), -start), 0.1f);
    }
}

TEST_F(Prototypes, ASelfMovingModelTurnsBackOnceAndThenStops) {
    engine::Object& model = game.GetEngine().Root().AddChild();
    auto& move = model.Add<TestFlightMove>();
    move.isNotJob = true;
    move.local = model.AddChild();
    move.local2 = model.AddChild();
    move.path = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

    std::vector<float> goals;
    EXPECT_TRUE(game.RunUntil([&] {
        // Notes a goal only when it changes, so the many frames spent on one leg count once.
        // Comparing x is enough because the points differ in nothing else.
        if (goals.empty() || goals.back() != move.nextPoint.x) goals.push_back(move.nextPoint.x);
        return !move.IsEnabled();
    }));
    // Out through 0, 1 and 2, back to 1, and then to 2 again, where the component disables itself.
    EXPECT_THAT(goals, ElementsAre(0, 1, 2, 1, 2));
    EXPECT_EQ(model.transform.localPosition, move.path.back());
}

TEST_F(Prototypes, BothSearchesFindTheSamePathAndATinyGraphIsRefused) {
    game.LoadScene("paths");
    auto& benchmark = InScene<TestJobs>();
    std::vector<std::string> paths = game.log.Lines();
    // Keeps the path lines alone, one from each search, so that they can be compared as text.
    std::erase_if(paths, [](const std::string& line) { return !line.starts_with("path: "); });
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(paths[0], paths[1]);
    EXPECT_THAT(
        benchmark.text->Text(),
        testing::MatchesRegex("mine: [0-9]+ ms\nresult: [0-9,]*2,\njobs: [0-9]+ ms\nresult: [0-9,]*2,"));

    auto& tiny = benchmark.Owner().Add<TestJobs>();
    // Shares the label, so the refusal replaces the benchmark's results there.
    tiny.text = benchmark.text;
    tiny.lenghtMatrix = 2;
    game.RunFrames(1);
    EXPECT_THAT(tiny.text->Text(), testing::HasSubstr("at least 3 nodes"));
}

TEST_F(Prototypes, OutlinesBecomePointsAndFans) {
    GeoData geo;
    geo.radius = 2;
    // Pairs are longitude and latitude in degrees, and the rings are joined into one list. Index 2
    // is therefore the second ring's first point, at longitude 90 on the equator, and index 3 is
    // the pole.
    const GeoData::Points path = geo.GetPath(Geodata::Rings{{{0, 0}, {0.1, 0}}, {{90, 0}, {0, 90}}});
    EXPECT_LT(glm::distance(path.at(2), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_THAT(geo.OptimizePoints(path), ElementsAre(path[1], path[2]));
    EXPECT_EQ(GeoData::GetClosest({0, 5, 0}, path), path[3]);

    const engine::Mesh fan = GeoData::GenerateMesh(path);
    // Both triangles start at point 0. A fan over n points has n - 2 triangles, here 2 for 4
    // points.
    EXPECT_THAT(fan.triangles, ElementsAre(0, 2, 1, 0, 3, 2));
    EXPECT_THAT(MakeBordersFromMesh::GetPositions(fan, game.GetEngine().Root().transform),
                ElementsAre(path[0], path[3]));
}

TEST_F(Prototypes, LinesAreDrawnByClickAndBaked) {
    game.LoadScene("geo");
    EXPECT_NEAR(glm::length(GeoData::GetPointOfSphere({0, 30, 0})), 20, 1e-3f);

    ui::driver::ClickAt({600, 300});
    engine::Use<engine::Input>().Set(engine::Key::Control, true);
    // Control is held by now. The first two spots hit the globe and the third misses it, so two of
    // the four clicks add a point.
    for (const engine::Vec2 spot : {engine::Vec2(640, 360), {700, 400}, {1270, 10}})
        ui::driver::ClickAt(spot);
    EXPECT_EQ(InScene<GeoData>().line->positions.size(), 2U) << "only with Control, and only on the globe";
    // Begins a second line, which gets no points and so must produce no mesh.
    ui::driver::Press(engine::Key::N);

    ui::driver::Click("Bake");
    ASSERT_TRUE(game.RunUntil([this] { return game.log.Contains("finish bake"); }, 1));
    const engine::Object& baked = *InScene<EarthMapping>().meshParent;
    ASSERT_EQ(baked.ChildCount(), 1) << "the new line is still empty";
    // The two points of the line become four vertices.
    EXPECT_EQ(baked.Child(0).Get<engine::MeshRenderer>().mesh->vertices.size(), 4U);
}

}  // namespace
}  // namespace airline
