/*
 * Files and preferences are written below a temporary home and read back, with attention to
 * unfinished writes and damaged content.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "support/engine/TemporaryHome.h"

namespace engine {
namespace {

TEST(Files, OnlyACommitReplacesTheContent) {
    const TemporaryHome home;
    const auto path = Paths::UserData() / "deep" / "file.bin";
    // The length is given because a plain literal would end at its zero byte: 3 + 1 + 7 = 11.
    const std::string old("old\0content", 11);
    WriteFile(path, old);
    {
        AtomicFile abandoned(path);
        abandoned.Write("half");
    }
    EXPECT_EQ(ReadFile(path), old);
    // The abandoned writer must leave no partial file beside the target.
    EXPECT_THAT(ListFiles(path.parent_path()), testing::ElementsAre(path));

    EXPECT_TRUE(DeleteFile(path));
    EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("file.bin")));
}

TEST(Preferences, KeepTheirValuesAndOutliveADamagedFile) {
    const TemporaryHome home;
    WriteFile(Paths::UserConfig() / "preferences.json", "{broken");
    EXPECT_EQ(Preferences::GetString("a"), "");

    // Writing must work again after the unreadable file was taken as empty.
    Preferences::SetString("a", "1");
    Preferences::SetString("b", "2");
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("b"), "2");
}

}  // namespace
}  // namespace engine
