/*
 * Checks how LocalizationManager chooses a language, when it reads its texts and how it parses
 * them. The choice ends up both in the static lang and in the save under "SLanguageLL", so the
 * tests prepare the save, the locale and the editor flag before they call Load. Those settings
 * need a running HeadlessGame, which the table test builds anew for each row.
 */
#include <gmock/gmock.h>

#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "engine/io/Xml.h"
#include "engine/platform/Device.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

TEST(Localization, PrefersTheSavedLanguageThenTheSystems) {
    struct Case {
        const char* saved;
        bool isEditor;
        const char* locale;
        const char* expected;
    };
    // In the editor the argument of Load beats the locale, and a saved language beats both. Dutch
    // has no match and becomes EN_us, as does a saved text that names no language, even under a
    // French locale.
    const Case cases[] = {{"", false, "fr_FR.UTF-8", "FR_fr"},
                          {"", false, "nl_NL", "EN_us"},
                          {"", true, "fr_FR", "DE_de"},
                          {"KO_ko", true, "fr_FR", "KO_ko"},
                          {"../../elsewhere", false, "fr_FR", "EN_us"}};
    for (const Case& entry : cases) {
        const HeadlessGame game;
        PlayerSave::SetString("SLanguageLL", entry.saved);
        engine::Use<engine::Device>().SetLocale(entry.locale);
        engine::Use<engine::Device>().SetEditor(entry.isEditor);
        LocalizationManager::Load("DE_de");
        EXPECT_EQ(LocalizationManager::lang, entry.expected);
        EXPECT_EQ(PlayerSave::GetString("SLanguageLL"), entry.expected);
    }
}

TEST(Localization, LoadsOnceAndGivesNothingForAMissingKey) {
    const HeadlessGame game;
    LocalizationManager::Load();
    PlayerSave::SetString("SLanguageLL", "DE_de");
    // The save now names German, yet "January" below shows that a second Load keeps the texts
    // already read.
    LocalizationManager::Load();
    EXPECT_EQ(LocalizationManager::GetWord("month_1"), "January");
    EXPECT_EQ(LocalizationManager::GetWord("missing"), "");
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(Localization, ReadsEntriesUpToTheFirstBadOne) {
    std::vector<std::string> texts;
    const auto collect = [&](std::string_view, const std::string& text) { texts.push_back(text); };
    // Entries reach the callback while the text is being read, so the two before the nameless
    // string are kept and "y" is never reached. Blanks survive, and nested entries count too.
    EXPECT_THROW(LocalizationManager::ForEachEntry(R"(<resources><string name="a"> &lt;b&gt;</string>
        <group><string name="b"> </string></group><string>x</string><string name="c">y</string></resources>)",
                                                   collect),
                 engine::XmlError);
    EXPECT_THAT(texts, testing::ElementsAre(" <b>", " "));
}

}  // namespace
}  // namespace airline
