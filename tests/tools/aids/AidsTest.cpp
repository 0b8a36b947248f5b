/*
 * Drives small engine components through a headless game and checks the traces they leave: a
 * loaded scene, a screen capture, an emptied pool, a row of child labels. Each test attaches its
 * component to the fixture's object, then lets seconds or frames pass before reading the result.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"
#include "tools/aids/Photo.h"
#include "tools/aids/PoolTest.h"
#include "tools/aids/Splash.h"
#include "tools/aids/TestLocalization.h"

namespace airline {
namespace {

class Aids : public testing::Test {
protected:
    // Must stay above object, whose initialiser already asks this game for its root.
    HeadlessGame game;
    engine::Object& object = game.GetEngine().Root().AddChild();
};

TEST_F(Aids, TheSplashOpensItsSceneAfterBothDelays) {
    auto& scenes = engine::Use<engine::Scenes>();
    scenes.Register(Splash::kNextScene, [](engine::Object&) {});
    object.Add<Splash>();
    // Brackets the sum of both delays: no scene after 4 seconds, but one after 4 + 1 = 5.
    game.RunSeconds(4);
    EXPECT_FALSE(scenes.IsLoaded(Splash::kNextScene));
    game.RunSeconds(1);
    EXPECT_TRUE(scenes.IsLoaded(Splash::kNextScene));
}

TEST_F(Aids, OnePressTakesOnePhoto) {
    object.Add<Photo>().path = "shots";
    ui::driver::Press(engine::Key::K);
    game.RunFrames(3);
    const auto captures = engine::Use<engine::Screen>().TakeCaptures();
    ASSERT_EQ(captures.size(), 1U);
    EXPECT_THAT(captures[0].file.string(), testing::MatchesRegex("shots/temp_[0-9]+_[0-9]+\\.png"));
}

TEST_F(Aids, APooledTestObjectGoesBackWhenItsTimeIsUp) {
    namespace test = Kestrow::PoolManager::Test;
    const engine::Template prefab("spark", [](engine::Object& copy) {
        auto& spark = copy.Add<test::PooledPrefabObjectTest>();
        spark.m_AutoDisable = true;
        spark.m_LifeTime = 1;
    });
    auto& pools = object.Add<PoolManager>();
    pools.InitalizePools({{prefab, 1}}, false);
    auto& calls = object.Add<test::TestPoolManagerCalls>();
    calls.m_Prefabs = {prefab};
    calls.UsePoolObject(0);
    // Just short of the life time of 1; the later step reaches 0.9 + 0.2 = 1.1.
    game.RunSeconds(0.9);
    EXPECT_EQ(pools.m_PoolsActiveObjects.at(prefab).size(), 1U);
    game.RunSeconds(0.2);
    EXPECT_TRUE(pools.m_PoolsActiveObjects.at(prefab).empty());
}

TEST_F(Aids, TheLanguageSheetHasALabelForEachLanguage) {
    object.Add<TestLocalization>().textPrefab = {"sheet",
                                                 [](engine::Object& sheet) { sheet.Add<ui::Label>(); }};
    game.RunFrames(1);
    // Asserted, so that Child(0) is not read when the count is wrong.
    ASSERT_EQ(object.ChildCount(), 10);
    EXPECT_THAT(object.Child(0).Get<ui::Label>().Text(),
                testing::HasSubstr("\nkey: month_1, value: January"));
}

}  // namespace
}  // namespace airline
