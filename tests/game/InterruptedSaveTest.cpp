/*
 * Disturbs saving in several ways and checks that a complete save survives. One test kills a
 * forked process at varying moments of its saving and loads what is left; the others use the pause
 * menu while the save folder is a plain file, full or read-only, then remove the obstacle and save
 * again. Saves go through the shared records of PlayerSave, which are overwritten before a load to
 * tell loaded data from old memory.
 */
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "screens/pause/PauseMenu.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

// 20 records of 30,000 letters make 600,000 bytes a save, which gives a kill time to land inside
// one.
constexpr int kRecords = 20;
constexpr std::size_t kRecordLength = 30'000;

/// Every record of one save is filled with the same letter, so that a mixture of two saves shows.
void Store(char letter) {
    for (int i = 0; i < kRecords; ++i)
        PlayerSave::SetString(std::to_string(i), std::string(kRecordLength, letter));
}

/// Starts a process that saves over and over, and returns once that is running.
pid_t StartSaver() {
    std::array<int, 2> started{};
    if (::pipe(started.data()) != 0) throw std::runtime_error("no pipe");
    const pid_t saver = ::fork();
    if (saver < 0) throw std::runtime_error("no process");
    // The writing end is closed first in both processes. If the parent read while it still held
    // that end, the pipe would never report its end and the read would block.
    for (const int end : {started[1], started[0]}) {
        char nothing = 0;
        // The read ends when both processes have closed the other end.
        if (saver != 0 && end == started[0]) std::ignore = ::read(end, &nothing, 1);
        ::close(end);
    }
    if (saver != 0) return saver;
    // The child stays in this loop until it is killed. Should it get out, _exit ends it without
    // running the destructors of objects copied from the parent, such as the temporary home.
    engine::Guarded([] {
        for (int save = 0;; ++save) {
            Store(static_cast<char>('b' + save % 2));
            PlayerSaveFile::SaveFile();
        }
    });
    ::_exit(1);
}

TEST(KilledSave, LeavesTheOldOrTheNewFileAndNoLitter) {
    const engine::TemporaryHome home;
    Store('a');
    PlayerSaveFile::SaveFile();
    // The fixed seed gives the same delays on each run, from 0 to 9,999 microseconds, though the
    // point reached in the save still varies.
    std::mt19937 dice(1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const pid_t saver = StartSaver();
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 10'000));
        ::kill(saver, SIGKILL);
        // Waiting makes sure that the saver is gone before its file is read. A saver that ended by
        // itself fails the check below.
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Wipes the records in memory. Without this, a load that did nothing would leave the
        // letters of the last round and pass.
        Store('?');
        PlayerSaveFile::LoadFile();
        const std::string first = PlayerSave::GetString("0");
        ASSERT_THAT(first.at(0), testing::AnyOf('a', 'b', 'c'));
        for (int i = 0; i < kRecords; ++i)
            ASSERT_TRUE(PlayerSave::GetString(std::to_string(i)) == std::string(kRecordLength, first[0]));
    }
    // One save that runs to its end must leave the save as the sole file, whatever the killed ones
    // left behind.
    PlayerSaveFile::SaveFile();
    EXPECT_THAT(engine::ListFiles(engine::Paths::UserData()),
                testing::ElementsAre(PlayerSaveFile::saveFile()));
}

using RefusedSave = GameScreenTest;

TEST_F(RefusedSave, IsReportedAndCanBeTriedAgain) {
    PauseMenu& pause = *GameUI::instance->pauseMenu;
    const auto save = [&] {
        driver::Click(*pause.btnSaveInPause);
        EXPECT_TRUE(
            game.RunUntil([&] { return pause.panelSaved->IsShown() || pause.panelSaveFailed->IsShown(); }));
        game.RunSeconds(1);
    };
    driver::Press(engine::Key::Escape);
    game.RunSeconds(1);

    // Permissions do not stop the superuser, but a file in the folder's place does.
    const std::filesystem::path folder = engine::Paths::UserData();
    std::filesystem::remove_all(folder);
    engine::WriteFile(folder, "");
    save();
    EXPECT_FALSE(pause.panelSaved->IsShown());
    EXPECT_THAT(game.log.Errors(), testing::ElementsAre(testing::HasSubstr("save.sav")));
    game.log.Clear();
    // The panel must be closed before the next try, as save() stops waiting as soon as either
    // panel is shown.
    driver::Click(*pause.selectBtnSaveFailedOk);
    game.RunSeconds(1);

    engine::DeleteFile(folder);
    save();
    EXPECT_TRUE(pause.panelSaved->IsShown());
    EXPECT_GT(PlayerSaveFile::GetSize(), 0);
}

/// A small file system of its own in the place of the save folder, for as long as it lives.
class SmallDisk {
public:
    static constexpr std::size_t kRoom = 256 * 1024;

    /// Holds `content` as the save, and room for kRoom bytes more.
    SmallDisk(const std::filesystem::path& folder, const std::string& content)
        : folder_(folder), size_(content.size()) {
        const std::string size = fmt::format("size={}", size_ + kRoom);
        isMounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
        // The new file system starts empty and hides what the folder held, so the save is written
        // again.
        if (isMounted_) engine::WriteFile(PlayerSaveFile::saveFile(), content);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // MNT_DETACH takes the mount out of the folder even if a file on it is still open.
        if (isMounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return isMounted_; }

    /// Writes to a filler file until no byte more fits.
    void Fill() const {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // The flush after each block brings out the write error at once; otherwise the block could
        // wait in the stream's buffer.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    void MakeReadOnly() const {
        ASSERT_EQ(::mount("tmpfs", folder_.c_str(), "tmpfs", kReadOnly, nullptr), 0);
    }

    /// Writable, with room for the new save beside the old.
    void Widen() const {
        // A save of 100,000 bytes gets 200,000 + 262,144. Remounting without MS_RDONLY also lifts
        // the write protection.
        const std::string size = fmt::format("size={}", 2 * size_ + kRoom);
        ASSERT_EQ(::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT, size.c_str()), 0);
    }

private:
    static constexpr unsigned long kReadOnly = MS_REMOUNT | MS_RDONLY;

    std::filesystem::path folder_;
    std::size_t size_;
    bool isMounted_ = false;
};

TEST_F(RefusedSave, AFullOrReadOnlyDiskIsReportedAndTheOldSaveKept) {
    PauseMenu& pause = *GameUI::instance->pauseMenu;
    driver::Press(engine::Key::Escape);
    game.RunSeconds(1);
    const auto save = [&] {
        driver::Click(*pause.btnSaveInPause);
        EXPECT_TRUE(
            game.RunUntil([&] { return pause.panelSaved->IsShown() || pause.panelSaveFailed->IsShown(); }));
        game.RunSeconds(1);
    };
    save();
    ASSERT_TRUE(pause.panelSaved->IsShown());
    driver::Click(*pause.selectBtnSaveOk);
    game.RunSeconds(1);

    const std::filesystem::path folder = engine::Paths::UserData();
    // Read before the mount, which hides this file. The disk is declared later than the fixture's
    // game and is unmounted before that is torn down.
    const std::string old = engine::ReadFile(PlayerSaveFile::saveFile());
    const SmallDisk disk(folder, old);
    if (!disk.IsMounted()) GTEST_SKIP() << "This process may not mount a file system.";
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full" : "read-only");
        if (isFull) {
            disk.Fill();
        } else {
            // The filler goes while the disk is still writable, so that the second round fails for
            // being read-only and not for lack of room.
            engine::DeleteFile(folder / "filler");
            disk.MakeReadOnly();
        }
        save();
        EXPECT_TRUE(pause.panelSaveFailed->IsShown());
        EXPECT_THAT(game.log.Errors(), testing::ElementsAre(testing::HasSubstr("save.sav")));
        game.log.Clear();
        // Compared as a bool, so that a failure does not print both saves in full.
        EXPECT_TRUE(engine::ReadFile(PlayerSaveFile::saveFile()) == old);
        for (const auto& file : engine::ListFiles(folder)) EXPECT_NE(file.extension(), ".tmp");
        driver::Click(*pause.selectBtnSaveFailedOk);
        game.RunSeconds(1);
    }

    disk.Widen();
    save();
    EXPECT_TRUE(pause.panelSaved->IsShown());
}

}  // namespace
}  // namespace airline
