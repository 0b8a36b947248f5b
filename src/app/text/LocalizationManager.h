#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace airline {

/// The texts of the current language, by key. Used under the world lock.
class LocalizationManager {
public:
    enum class Languages { EN_us, RU_ru, JP_jp, DE_de, ES_es, PT_pt, FR_fr, IT_it, KO_ko, CH_td };
    enum class TypeFont { Text, Label, Number };

    using Table = std::map<std::string, std::string, std::less<>>;
    using Placeholders = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    static constexpr std::string_view kSaveKey = "SLanguageLL";
    static constexpr std::array<std::string_view, 10> keys = {"EN_us", "RU_ru", "JP_jp", "DE_de", "ES_es",
                                                              "PT_pt", "FR_fr", "IT_it", "KO_ko", "CH_td"};
    static const Table nameLanguages;

    /// The current language's code; empty until the first Load.
    static inline std::string lang;
    static inline Table languages;
    /// Raised whenever a language has been loaded.
    static inline engine::Signal<> languageChanged;

    /// Empty when there is no such key.
    static std::string GetWord(std::string_view key);
    /// The same, but a miss is logged. The code has no effect.
    static std::string GetWord(std::string_view code, std::string_view key);
    /// A text with its placeholders replaced, in the order given: `Fill(key, {{"{sum}", price}})`.
    static std::string Fill(std::string_view key, Placeholders placeholders);

    /// Runs _Start, unless a language file has been read before.
    static void Load(std::string_view code = {});
    /// Loads the saved language, or else the system's. `code` stands in for the system's in the editor.
    static void _Start(std::string_view code);
    static void SetLang(std::string_view code);
    static void SetLangKey(std::string_view code);

    static const std::string& Lang() { return lang; }
    /// Also stores the choice.
    static void Lang(std::string_view code);
    static bool isLoad();

    /// The code for a language's English name; English for one that the game does not speak.
    static std::string_view KeySystemLang(std::string_view systemLanguage);
    /// The current language as type setting and sorting name it: "de", "zh-Hans".
    static std::string_view LanguageTag();

    /// The content of a language's file. Throws engine::FileError.
    static std::string ReadLanguageFile(std::string_view code);
    /// The key and text of each entry, in the file's order, up to the first bad one; then it throws.
    static void ForEachEntry(std::string_view xml,
                             const std::function<void(std::string_view, const std::string&)>& visit);
};

}  // namespace airline
