/*
 * Exchanges archives with the zip and unzip programs in both directions, and checks entry names
 * and empty input. Each test gets a temporary home holding a small tree with one large file and
 * one empty file in a nested folder. In gives full paths inside that home, and Shell runs commands
 * from it, so both refer to the same files.
 */
#include <gmock/gmock.h>

#include "support/engine/TemporaryHome.h"
#include "tools/zip/ZipIos.h"

namespace airline {
namespace {

class ZipTest : public testing::Test {
protected:
    ZipTest() {
        engine::WriteFile(In("tree/top.txt"), std::string(100'000, 'a'));
        engine::WriteFile(In("tree/deep/er/empty"), "");
    }

    std::string In(const std::string& name) const { return home.Path() / name; }

    // True only when the whole command ends with status 0. Parts joined with && stop at the first
    // failure.
    bool Shell(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {}", home.Path().string(), command).c_str()) == 0;
    }

    engine::TemporaryHome home;
};

TEST_F(ZipTest, ExchangesArchivesWithZipAndUnzip) {
    for (const std::string password : {"", "secret"}) {
        SCOPED_TRACE("password: " + password);
        const std::string option = password.empty() ? "" : "-P " + password;
        // The folder's ending must not leak into the entry names, so all three spellings have to
        // unpack to the same tree.
        for (const std::string ending : {"", "/", "\\"}) {
            ZipIos::CreateSample(In("ours.zip"), password, In("tree") + ending);
            EXPECT_TRUE(Shell("rm -rf out && unzip -q " + option + " ours.zip -d out && diff -r tree out"));
        }
        // The old archive is removed first because zip would otherwise update it and keep its
        // entries.
        ASSERT_TRUE(Shell("rm -rf out theirs.zip && cd tree && zip -qr " + option + " ../theirs.zip ."));
        ZipIos::ExtractZipFile(In("theirs.zip"), password, In("out"));
        EXPECT_TRUE(Shell("diff -r tree out"));
    }
    // The archive left by the last round is the one encrypted with the longer password.
    EXPECT_THROW(ZipIos::ExtractZipFile(In("ours.zip"), "wrong", In("refused")), engine::FileError);
}

TEST_F(ZipTest, NoEntryLeavesTheFolder) {
    engine::ZipWriter archive(In("hostile.zip"));
    // The second name enters a folder and then climbs two levels, ending one above the target. The
    // third is a full path.
    for (const std::string& name : {std::string("../up"), std::string("a/../../up"), In("absolute")}) {
        archive.Add(name, "x");
    }
    // Climbs only as far as it descended, so it stays inside and must be extracted as out/fine.
    archive.Add("a/../fine", "x");
    archive.Close();

    ZipIos::ExtractZipFile(In("hostile.zip"), In("out"));
    EXPECT_FALSE(engine::FileExists(In("up")) || engine::FileExists(In("absolute")));
    EXPECT_THAT(engine::ListFiles(In("out")), testing::ElementsAre(In("out/fine")));
}

TEST_F(ZipTest, EmptyInputGivesAValidArchiveAndMissingInputAnError) {
    std::filesystem::create_directories(In("bare/folder"));
    ZipIos::CreateSample(In("bare.zip"), "", In("bare"));
    // Folders alone produce no entries.
    EXPECT_THAT(engine::ZipReader(In("bare.zip")).Entries(), testing::IsEmpty());

    ZipIos::Zip(In("tree/deep/er/empty"), In("one.zip"));
    // A single file is stored under its bare name, without the folders that led to it.
    EXPECT_TRUE(Shell("unzip -q one.zip && cmp empty tree/deep/er/empty"));
    EXPECT_THROW(ZipIos::Zip(In("missing"), In("none.zip")), engine::FileError);
}

}  // namespace
}  // namespace airline
