/*
 * Covers three helpers: Core's delayed callbacks, the Singleton base and ObjectCopier. The first
 * two live on engine objects, so their tests build a HeadlessGame and run frames before they look
 * at the outcome; the copier needs no game.
 */
#include <gtest/gtest.h>

#include "app/save/SerializableDecimal.h"
#include "app/util/Core.h"
#include "app/util/ObjectCopier.h"
#include "app/util/Singleton.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

TEST(Core, CallsBackWhenTheWaitIsOver) {
    HeadlessGame game;
    engine::Object& root = game.GetEngine().Root();
    root.AddChild().Add<Core>();
    engine::Object& watched = root.AddChild();
    std::string calls;
    // An integer delay counts frames and a float counts seconds, so 3 and 1.0f take different
    // paths.
    Core::Delay([&] { calls += "now "; }, 0);
    Core::Delay([&] { calls += "frames "; }, 3);
    Core::Delay([&] { calls += "second "; }, 1.0f);
    Core::WaitObjDeactive([&] { calls += "gone "; }, watched);

    game.RunFrames(2);
    EXPECT_EQ(calls, "now ");
    game.RunFrames(1);
    EXPECT_EQ(calls, "now frames ");
    watched.Destroy();
    game.RunSeconds(1);
    EXPECT_EQ(calls, "now frames gone second ");
}

TEST(Singleton, TheFirstOneStays) {
    class Only : public Singleton<Only> {};
    HeadlessGame game;
    // Handles, not references, because the second object is gone after a frame and its handle then
    // tests false.
    const engine::Handle<Only> first = game.GetEngine().Root().AddChild().Add<Only>();
    const engine::Handle<Only> second = game.GetEngine().Root().AddChild().Add<Only>();
    game.RunFrames(1);
    EXPECT_TRUE(first && Only::Instance() == first);
    EXPECT_FALSE(second);
}

TEST(ObjectCopier, CopiesWhatPointersLeadTo) {
    const auto source = std::make_shared<SerializableDecimal>();
    source->value = {{1, 0x80000000, 3}, 28, true};
    // The value is packed into its stored form before the cloning and has to be unpacked on the
    // copy before the two can be compared.
    source->OnBeforeSerialize();
    const auto copy = ObjectCopier::Clone(source);
    copy->OnAfterDeserialize();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->value, source->value);
}

}  // namespace
}  // namespace airline
