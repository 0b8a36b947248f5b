/*
 * Checks that a login token stored in one run of the game can be loaded in the next through a real
 * keyring. The test starts its own binary again inside a private session, and only that inner run
 * does the storing and loading.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/scene/Engine.h"
#include "online/OnlineSettings.h"
#include "online/cloud/LoginToken.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

// Set for the inner run only. Without it the inner test would start yet another one, without end.
constexpr auto kInsideSession = "AIRLINE_TEST_KEYRING";

/// Runs the current test again inside a message bus and a keyring of its own.
bool PassesWithPrivateKeyring(const std::filesystem::path& home) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The daemon reads the keyring's password from standard input. The binary's path arrives as
    // $0, and exec makes the test's exit code that of the whole command.
    const std::string command = fmt::format(
        "env -u DISPLAY -u XDG_DATA_HOME {0}=1 HOME='{1}' XDG_RUNTIME_DIR='{1}' dbus-run-session -- sh -c "
        "'printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec \"$0\" "
        "--gtest_filter={2}.{3}' '{4}'",
        kInsideSession, home.string(), test.test_suite_name(), test.name(),
        std::filesystem::read_symlink("/proc/self/exe").string());
    return std::system(command.c_str()) == 0;
}

TEST(KeyringTest, TokenOutlivesTheRun) {
    HeadlessGame game;
    if (!std::getenv(kInsideSession)) {
        EXPECT_TRUE(PassesWithPrivateKeyring(game.home.Path()));
        return;
    }
    engine::WriteFile(OnlineSettings::File(), R"({"cloudUrl": "https://127.0.0.1/api/v1/"})");
    engine::Use<LoginToken>().Store(game.GetEngine().Root().AddChild().Add<engine::Component>(), "t0ken");
    game.RunFrames(2);

    game.Restart();
    auto& token = engine::Use<LoginToken>();
    // A restart begins with an empty token; the value comes back only through the Load routine.
    EXPECT_EQ(token.Value(), "");
    auto& owner = game.GetEngine().Root().AddChild().Add<engine::Component>();
    owner.StartRoutine(token.Load(&owner));
    game.RunFrames(3);
    EXPECT_EQ(token.Value(), "t0ken");
}

}  // namespace
}  // namespace airline
