/*
 * Compares the shipped language files with the English one and looks up the keys that headers and
 * world data mention. ReadTexts turns a language file into a table, and Matches pulls the pieces
 * that a pattern captures out of a text, for placeholders and for quoted keys alike. The checks
 * are expectations that do not stop the test, so one run lists many gaps, each with its key.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/text/LocalizationManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

/// Shorter texts, such as "Terminal, hotel", can be the same in two languages.
constexpr int kWordsOfASentence = 3;

LocalizationManager::Table ReadTexts(std::string_view code) {
    LocalizationManager::Table texts;
    const auto add = [&](std::string_view key, const std::string& text) {
        // A repeated key fails the test but keeps its first text, and reading goes on.
        EXPECT_TRUE(texts.emplace(key, text).second) << code << " repeats " << key;
    };
    LocalizationManager::ForEachEntry(LocalizationManager::ReadLanguageFile(code), add);
    return texts;
}

// Returns what the first group captured. Repeats are kept, so a translation that uses a
// placeholder once where English has it twice does not pass.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex pattern(R"((\{\w+\}))");
    return Matches(text, pattern);
}

bool IsSentence(const std::string& key, const std::string& text) {
    // Names of places may rightly read the same in two languages, so they are never held to be
    // untranslated.
    const bool isPlace = key.starts_with("c_") || key.starts_with("a_") || key.starts_with("country_");
    return !isPlace && std::ranges::count(text, ' ') + 1 >= kWordsOfASentence;
}

TEST(Translations, CoverEveryEnglishTextAndKeepItsPlaceholders) {
    const HeadlessGame game;
    const auto english = ReadTexts("EN_us");
    for (const std::string_view code : LocalizationManager::keys) {
        if (code == "EN_us") continue;
        SCOPED_TRACE(code);
        auto texts = ReadTexts(code);
        // Must come before the loop, since texts[key] adds an empty entry for a missing key and
        // would change the size.
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [key, original] : english) {
            const std::string& text = texts[key];
            EXPECT_FALSE(text.empty()) << key << " is missing";
            EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
            EXPECT_FALSE(IsSentence(key, original) && text == original) << key << " is still in English";
        }
    }
}

TEST(Translations, HaveEveryKeyThatTheCodeAndTheWorldName) {
    const HeadlessGame game;
    const auto english = ReadTexts("EN_us");
    // Finds only whole keys in quotes, such as "m_12"; a key put together from parts goes
    // unnoticed.
    const std::regex quotedKey(R"re("([ms]_\d+)")re");
    // The first path is relative, so the test depends on the directory it is run from.
    for (const auto& folder : {std::filesystem::path("../src/app/text"), engine::Paths::GameData("world")}) {
        std::multiset<std::string> keys;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".h" || entry.path().extension() == ".json")
                keys.merge(Matches(engine::ReadFile(entry.path()), quotedKey));
        }
        // Without a single key the loop below would pass while checking nothing.
        EXPECT_FALSE(keys.empty()) << folder;
        for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key << " in " << folder;
    }
}

}  // namespace
}  // namespace airline
