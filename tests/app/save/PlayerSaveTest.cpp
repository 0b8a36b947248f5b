/*
 * Tests the saved values in memory, their way through the file, and saving in the background.
 * PlayerSave keeps its tables in static state, so a test builds a HeadlessGame first and restarts
 * it to see what the file alone holds. Load reads the file once and is made to read again by
 * clearing isLoad. The Saving tests run a whole save with its callbacks, collect the order of
 * events and then look at the file that is left.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/save/SaveCanvas.h"
#include "app/save/SerializableVector3.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Object.h"
#include "engine/threads/WorldLock.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(PlayerSave, KeepsThreeTablesApartAndInOrder) {
    const HeadlessGame game;
    PlayerSave::SetInt("a", 1);
    PlayerSave::SetInt("game_b", 2);
    PlayerSave::SetInt("c", 4);
    // Setting a known key changes its value in place, so 3 stays in front of 2 and 4.
    PlayerSave::SetInt("a", 3);
    PlayerSave::SetFloat("a", 2.5f);
    PlayerSave::SetFloat("my_game", 1);
    PlayerSave::SetString("game_money", "5");
    EXPECT_EQ(PlayerSave::GetString("a"), "");
    EXPECT_THAT(PlayerSaveFile::dataPlayer._int, ElementsAre(3, 2, 4));

    PlayerSave::DeleteInt("missing");
    // The word may stand anywhere in the key: "my_game" goes as well as "game_b" and "game_money".
    PlayerSave::DeleteSlot("game");
    EXPECT_THAT(PlayerSaveFile::dataPlayer._int, ElementsAre(3, 4));
    EXPECT_THAT(PlayerSaveFile::dataPlayer._float, ElementsAre(2.5f));
    EXPECT_THAT(PlayerSaveFile::dataPlayer._string, ElementsAre());

    PlayerSave::DeleteInt("a");
    // "c" has moved to the front, so its name and value must have moved together.
    EXPECT_EQ(PlayerSave::GetInt("c"), 4);
    EXPECT_EQ(PlayerSave::GetFloat("a"), 2.5f);
}

TEST(PlayerSave, StoresRecordsAsJson) {
    const HeadlessGame game;
    const SerializableVector3 point({1, 2.5f, -3});
    PlayerSave::Save("point", point);
    EXPECT_EQ(PlayerSave::GetString("point"), R"({"x":1,"y":2.5,"z":-3})");
    EXPECT_EQ(PlayerSave::Load<SerializableVector3>("point"), point);
    EXPECT_FALSE(PlayerSave::Load<SerializableVector3>("missing"));
}

TEST(PlayerSave, ReadsTheFileOnceUnlessToldOtherwise) {
    HeadlessGame game;
    // Finding no file counts as having loaded, so the later call leaves the unsaved value alone.
    PlayerSave::Load();
    EXPECT_TRUE(game.log.Contains("save game couldn't be found!"));
    PlayerSave::SetInt("saved", 1);
    PlayerSaveFile::SaveFile();
    PlayerSave::SetInt("unsaved", 2);

    PlayerSave::Load();
    EXPECT_EQ(PlayerSave::GetInt("unsaved"), 2);
    // Forces a real reading, which replaces the tables and so drops the unsaved key.
    PlayerSave::isLoad = false;
    PlayerSave::Load();
    EXPECT_THAT(PlayerSaveFile::dataPlayer._int, ElementsAre(1));
}

// Once a good save has replaced the damaged file, reading it again would take back what has been set since.
TEST(PlayerSave, ReadsADamagedFileOnce) {
    const HeadlessGame game;
    engine::WriteFile(PlayerSaveFile::saveFile(), "junk");
    // Even a load that throws uses up the one reading.
    EXPECT_THROW(PlayerSave::Load(), std::runtime_error);
    PlayerSave::SetInt("saved", 1);
    PlayerSaveFile::SaveFile();
    PlayerSave::SetInt("unsaved", 2);

    PlayerSave::Load();
    EXPECT_THAT(PlayerSaveFile::dataPlayer._int, ElementsAre(1, 2));
}

// A run killed while it saved leaves a draft as large as the save; the next start clears it.
TEST(PlayerSave, ClearsTheDraftsOfEndedRunsAsItStarts) {
    const HeadlessGame game;
    const std::filesystem::path folder = PlayerSaveFile::saveFile().parent_path();
    const std::string file = PlayerSaveFile::saveFile().string();
    // Stays open until the end of the test, so its draft belongs to a live process and has to be
    // kept.
    const engine::AtomicFile underWay(PlayerSaveFile::saveFile());
    // Above the largest process id that the system can give.
    const std::string ended = std::to_string((1 << 22) + 1);
    // Apart from the live draft, each name misses the pattern of save name, plain process id and
    // ".tmp" in one way: a letter, a leading zero, a blank, a sign, a longer ending or another
    // base name.
    const std::vector<std::string> kept = {fmt::format("{}.{}.tmp", file, ::getpid()),
                                           file + ".damaged-1",
                                           file + ".x" + ended + ".tmp",
                                           file + ".0" + ended + ".tmp",
                                           file + ". " + ended + ".tmp",
                                           file + ".-" + ended + ".tmp",
                                           file + "." + ended + ".tmp.old",
                                           (folder / "other.sav.").string() + ended + ".tmp",
                                           (folder / "notes.tmp").string()};
    // The first name is the draft that `underWay` has made itself.
    for (const std::string& other : kept | std::views::drop(1)) engine::WriteFile(other, "kept");
    engine::WriteFile(file + "." + ended + ".tmp", "half");

    // There is no save to read here, only drafts; they are cleared all the same.
    PlayerSave::Load();
    std::vector<std::string> left;
    for (const auto& path : engine::ListFiles(folder)) left.push_back(path.string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

// A hand-edited file may hold what no slider can set: with a zoom speed that is not a number the wheel stops,
// with a huge volume the gain knows no bound.
TEST(PlayerSave, ReadsAFloatSettingThatNoSliderCanSetAsItsUsualValue) {
    HeadlessGame game;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kLargest = std::numeric_limits<float>::max();
    struct Case {
        const char* key;
        float stored;
        float read;
    };
    // Values at or within a setting's bounds come back unchanged, and others as the usual value: a
    // zoom of 3 stays, while 3.5 becomes 1. A volume of 0 is a valid choice.
    const Case cases[] = {
        {"Volume", kLargest, 1},
        {"Volume", 0.0001f, 0.0001f},
        {"Volume", 0, 0},
        {"Volume", -0.5f, 1},
        {"VolumeMusic", kNaN, 1},
        {"VolumeMusic", 0, 0},
        {"VolumeMusic", 1.01f, 1},
        {"speedXY", -kInfinity, 4},
        {"speedXY", 12, 12},
        {"speedXY", 0.8f, 0.8f},
        {"speedXY", 0.5f, 4},
        {"speedZ", kInfinity, 1},
        {"speedZ", 2.5f, 2.5f},
        {"zoom", kNaN, 1},
        {"zoom", 3, 3},
        {"zoom", 3.5f, 1},
        {"speed_cursor", 800, 800},
        {"speed_cursor", 1e9f, 160},
        {"speed_cursor", 100, 160},
    };
    for (const auto& [key, stored, read] : cases) {
        game.log.Clear();
        // The odd value goes through the file, and the load puts it right. Memory then holds the
        // usual value, so later rounds do not save the odd one again.
        PlayerSave::SetFloat(key, stored);
        PlayerSaveFile::SaveFile();
        PlayerSave::isLoad = false;
        PlayerSave::Load();
        EXPECT_EQ(PlayerSave::GetFloat(key), read) << key << " " << stored;
        // One warning for each value replaced. NaN equals nothing, itself included, so it counts
        // as replaced too.
        EXPECT_EQ(game.log.Lines(engine::log::Level::Warning).size(), read == stored ? 0 : 1)
            << key << " " << stored;
    }
}

/// Makes the disk look full beyond a few bytes.
class FullDisk {
public:
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        // Lowers only the soft limit, since a lowered hard limit could not be raised again without
        // privileges. An ordinary small save still fits into 50,000 bytes.
        const rlimit small{50'000, limit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Lifts the limit before the handler returns, so no write in between can end the process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

// Runs saves from request to callback, once for each kind of threading.
class Saving : public testing::TestWithParam<engine::Threading> {
protected:
    /// Starts a save whose action stores `money`, and fails afterwards if that is empty.
    void StartSave(const std::string& money) {
        // Sets the callback and asks for the save in one go, before the world can move on.
        const engine::WorldLock hold;
        PlayerSave::_callbackSaved = [this] {
            events.emplace_back(PlayerSaveFile::hasFailed ? "failed" : "saved");
        };
        // The coroutine reads `money` from the closure, not from its own frame, and does so after
        // the wait. The closure therefore has to last until the action ends, which may be after
        // this function has returned.
        const auto action = [money]() -> engine::Routine {
            co_await engine::sleep(3ms);
            PlayerSave::SetString("game_money", money);
            // Thrown after the value was set, so memory has changed by the time the save fails.
            if (money.empty()) throw std::runtime_error("no money");
        };
        PlayerSave::Save(action, [this] {
            // By the time this is called the save must no longer count as running.
            events.emplace_back(PlayerSaveFile::isRunning ? "too early" : "thread ended");
        });
    }

    std::vector<std::string> FinishSave() {
        // A failed save reaches this state too; hasFailed tells the two apart.
        EXPECT_TRUE(
            game.RunUntil([] { return PlayerSaveFile::saveState == PlayerSaveFile::SaveState::Saved; }));
        // A few more frames let late callbacks in and would show one that comes twice. The events
        // are then handed over and emptied for the next save.
        game.RunFrames(3);
        return std::exchange(events, {});
    }

    std::string MoneyAfterRestart() {
        // The restart drops the values in memory, so the answer comes from the file.
        game.Restart();
        PlayerSave::Load();
        return PlayerSave::GetString("game_money");
    }

    std::vector<std::string> events;
    // Declared after `events` and so destroyed before it: a callback during shutdown still finds
    // the list.
    HeadlessGame game{{.threading = GetParam()}};
};

TEST_P(Saving, IgnoresASecondRequestAndCallsBackOnce) {
    {
        // Held across both requests, so that the second arrives while the first is under way.
        // StartSave takes the lock again on the same thread.
        const engine::WorldLock hold;
        StartSave("1");
        StartSave("2");
    }
    EXPECT_THAT(FinishSave(), ElementsAre("thread ended", "saved"));
    game.GetEngine().Root().ForEach<SaveSystem::SaveCanvas>(
        [](auto&) { ADD_FAILURE() << "an indicator is left"; });
    // The second request was dropped, not queued, or this would be "2".
    EXPECT_EQ(MoneyAfterRestart(), "1");
}

TEST_P(Saving, AFailureIsReportedAndLeavesThePreviousFileWhole) {
    StartSave("");
    EXPECT_THAT(FinishSave(), ElementsAre("thread ended", "failed"));
    // The first save failed, so there is no file yet to measure.
    EXPECT_EQ(PlayerSaveFile::GetSize(), -1);

    StartSave("1");
    EXPECT_THAT(FinishSave(), ElementsAre("thread ended", "saved"));
    {
        const FullDisk full;
        // Twice the limit in one value, so the write itself fails, not the action. The save has to
        // finish inside this block, before the limit is lifted.
        StartSave(std::string(100'000, '9'));
        EXPECT_THAT(FinishSave(), ElementsAre("thread ended", "failed"));
    }
    // The failed write leaves no draft beside the save, and the save still holds the earlier
    // value.
    EXPECT_THAT(engine::ListFiles(engine::Paths::UserData()), ElementsAre(PlayerSaveFile::saveFile()));
    EXPECT_EQ(MoneyAfterRestart(), "1");
}

TEST_P(Saving, IsFinishedWhenTheProgramEnds) {
    StartSave("7");
    // Restarts without waiting for the save, so shutting down has to complete it.
    EXPECT_EQ(MoneyAfterRestart(), "7");
}

// Virtual and real threading go through the same tests, so neither may change the order of events.
INSTANTIATE_TEST_SUITE_P(OnBothClocks, Saving,
                         testing::Values(engine::Threading::Virtual, engine::Threading::Real));

}  // namespace
}  // namespace airline
