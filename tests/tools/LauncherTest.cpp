/*
 * Starts each tool scene and checks that it draws, then drives the launcher through its command
 * line. Launch passes words to RunTools as the program's arguments and returns the exit code,
 * where 2 stands for unusable words and 1 for an import that failed.
 */
#include <set>

#include "app/flow/SceneNames.h"
#include "company/storms/CyclonData.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "support/engine/Offscreen.h"
#include "tools/ToolTest.h"
#include "tools/launcher/Launcher.h"

namespace airline {
namespace {

class EveryToolScene : public ToolTest, public testing::WithParamInterface<ToolScene> {};

TEST_P(EveryToolScene, StartsAndDraws) {
    game.LoadScene(GetParam().name);
    game.RunSeconds(0.5);
    const engine::Bitmap frame = engine::RenderFrame();
    std::set<int> shades;
    // Counts the distinct green levels of the frame. A blank or flat picture has only a few of
    // them.
    for (const engine::Pixel pixel : frame.Pixels()) shades.insert(pixel.g);
    EXPECT_GT(shades.size(), 50U);
    engine::SaveScreenshot(std::string("tools-") + GetParam().name);
}

// The scene's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryToolScene, testing::ValuesIn(ToolScenes().begin(), ToolScenes().end()),
                         [](const auto& scene) { return scene.param.name; });

using Launcher = ToolTest;

TEST_F(Launcher, TheSplashLeadsToTheMenu) {
    game.LoadScene("splash");
    EXPECT_TRUE(game.RunUntil([] { return engine::Use<engine::Scenes>().IsLoaded(scene::kMenu); }, 10));
}

// Takes the words by value because the arguments are writable pointers into these strings, which
// live until RunTools returns.
int Launch(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return RunTools(arguments);
}

TEST_F(Launcher, ImportsStormsAndWritesNothingWhenThatFails) {
    const std::string source = engine::Paths::UserData() / "tracks.csv";
    const std::string target = engine::Paths::UserData() / "storms.json";
    engine::WriteFile(source,
                      "header\n"
                      R"("a1","","","","","Ada","","","21.5","-70.25","")"
                      "\n"
                      R"("b2","","","","","Bob","","","?","?","")"
                      "\n");

    EXPECT_EQ(Launch({"no-such-scene"}), 2);
    EXPECT_EQ(Launch({"import-storms", source}), 2);
    // The last word is the number of lines to skip. With 0 the header itself is read as a track.
    EXPECT_EQ(Launch({"import-storms", source, target, "0"}), 1) << "the header is no track";
    EXPECT_EQ(Launch({"import-storms", source, target}), 1) << "every line is skipped";
    EXPECT_FALSE(engine::FileExists(target));

    // Skipping one line leaves Ada and Bob. Bob's position is unreadable, so his row yields no
    // track and the import still succeeds.
    ASSERT_EQ(Launch({"import-storms", source, target, "1"}), 0);
    const auto tracks = engine::ReadJsonFile<std::vector<CyclonData>>(target);
    ASSERT_EQ(tracks.size(), 1U);
    EXPECT_EQ(tracks[0].name, "Ada");
    EXPECT_THAT(tracks[0].pos, testing::ElementsAre(engine::Vec2(21.5f, -70.25f)));
}

}  // namespace
}  // namespace airline
