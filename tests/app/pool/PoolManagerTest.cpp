/*
 * Checks how pools hand out copies of a template, take them back and grow. Take asks for a copy at
 * a fixed place, and switching a copy off returns it to its pool. The manager keeps two lists for
 * each template, the copies it owns and those in use, and the tests compare both with what was
 * handed out.
 */
#include <gtest/gtest.h>

#include "app/pool/PoolDataSender.h"
#include "app/pool/PoolManager.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

class Pool : public testing::Test {
protected:
    engine::Object* Take(const engine::Template& from) {
        return pools.UseObjectFromPool(from, {1, 2, 3}, engine::kNoRotation);
    }

    HeadlessGame game;
    // Built from `game`, so it has to be declared after it.
    PoolManager& pools = game.GetEngine().Root().AddChild().Add<PoolManager>();
    engine::Template prefab{"plane", [](engine::Object& object) { object.Add<PooledObject>(); }};
};

TEST_F(Pool, ReusesReturnedCopiesAndGrowsByItsSize) {
    // The first entry has no template and must not keep the second from being set up. The pools
    // are not filled at once, so a copy asked for before they are ready is null.
    pools.Owner().Add<PoolDataSender>().m_PoolData = {{}, {prefab, 2}};
    EXPECT_EQ(Take(prefab), nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return pools.IsReady(); }));

    engine::Object* first = Take(prefab);
    EXPECT_EQ(first->transform.Position(), engine::Vec3(1, 2, 3));
    EXPECT_NE(Take(prefab), first);
    first->SetActive(false);
    EXPECT_EQ(pools.m_PoolsActiveObjects.at(prefab).size(), 1U);
    // A returned copy is preferred to a new one.
    EXPECT_EQ(Take(prefab), first);

    // Both copies are out, so the pool grows by its starting size, from 2 to 4.
    EXPECT_TRUE(Take(prefab)->IsActive());
    EXPECT_EQ(pools.m_PoolsObjects.at(prefab).size(), 4U);
}

TEST_F(Pool, ALimitedOneTakesTheOldestCopyBack) {
    pools.InitalizePools({{prefab, 2, true}}, false);
    engine::Object* first = Take(prefab);
    engine::Object* second = Take(prefab);
    // With a limit of 2 the third request takes back the first copy. Each copy taken again becomes
    // the newest, so the turn goes first, second, first.
    for (engine::Object* expected : {first, second, first}) EXPECT_EQ(Take(prefab), expected);
}

TEST_F(Pool, KeepsTheCopiesOfEachTemplateApart) {
    // Made alike and named alike, but a template of its own.
    const engine::Template twin{"plane", [](engine::Object& object) { object.Add<PooledObject>(); }};
    pools.InitalizePools({{prefab, 1}, {twin, 1}}, false);
    engine::Object* mine = Take(prefab);
    engine::Object* theirs = Take(twin);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirs->Get<PooledObject>().PoolOwner(), twin);

    // The only copy is in use, so this pool grows to 2 while the twin stays at 1.
    EXPECT_NE(Take(prefab), nullptr);
    EXPECT_EQ(pools.m_PoolsObjects.at(prefab).size(), 2U);
    EXPECT_EQ(pools.m_PoolsObjects.at(twin).size(), 1U);
    theirs->SetActive(false);
    EXPECT_TRUE(pools.m_PoolsActiveObjects.at(twin).empty());
    EXPECT_EQ(pools.m_PoolsActiveObjects.at(prefab).size(), 2U);
    EXPECT_EQ(Take(twin), theirs);
}

TEST_F(Pool, OneThatCannotGrowGivesNothing) {
    const engine::Template bare("bare", [](engine::Object&) {});
    // Growing by a size of 0 adds nothing, and copies without a PooledObject cannot be pooled.
    pools.InitalizePools({{prefab, 0}, {bare, 1}}, false);
    EXPECT_EQ(Take(prefab), nullptr);
    EXPECT_EQ(Take(bare), nullptr);
    EXPECT_TRUE(game.log.Contains("The prefab bare should be derived from PooledObject!"));
}

}  // namespace
}  // namespace airline
