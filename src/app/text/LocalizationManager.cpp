/*
 * Settles which language to play in, reads its XML file into one static table and hands out texts
 * from it by key. Load leads to _Start, which picks a code, stores it through Lang, refills
 * `languages` and then raises languageChanged, on which LocalizationText fetches its word again.
 * State is static, partly in the class and partly in the unnamed namespace below, and GetWord
 * gives empty texts until a file has been read.
 */
#include "app/text/LocalizationManager.h"

#include <algorithm>

#include "app/save/PlayerSave.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Text.h"
#include "engine/io/Xml.h"
#include "engine/platform/Device.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/StaticReset.h"

namespace airline {
namespace {

using PerLanguage = decltype(LocalizationManager::keys);

// These arrays follow the order of `keys`, because Translate carries an index from one to another.
// PerLanguage fixes the length, but an entry left out would still compile, as an empty view at the
// end.
constexpr PerLanguage kSystemNames = {"English",    "Russian", "Japanese", "German", "Spanish",
                                      "Portuguese", "French",  "Italian",  "Korean", "ChineseTraditional"};
constexpr PerLanguage kTags = {"en", "ru", "ja", "de", "es", "pt", "fr", "it", "ko", "zh-Hans"};

/// The name of the current language's file; empty when it is missing.
std::string langFile;
bool hasReadAFile = false;

const engine::StaticReset reset([] {
    LocalizationManager::lang.clear();
    LocalizationManager::languages.clear();
    LocalizationManager::languageChanged.Clear();
    langFile.clear();
    hasReadAFile = false;
});

/// The entry of `to` at the place of `name` in `from`; the English one when it is not there.
std::string_view Translate(std::string_view name, PerLanguage& from, PerLanguage& to) {
    const auto* found = std::ranges::find(from, name);
    // "German" is at index 3 of kSystemNames, so KeySystemLang gives keys[3], "DE_de". The view
    // points into `to`, so it stays good after `name` is gone.
    return found == from.end() ? to.front() : to[found - from.begin()];
}

std::string ChooseLanguage(std::string_view code) {
    if (std::string saved = PlayerSave::GetString(LocalizationManager::kSaveKey); !saved.empty())
        return saved;
    const auto& device = engine::Use<engine::Device>();
    return std::string(device.IsEditor() && !code.empty()
                           ? code
                           : LocalizationManager::KeySystemLang(device.SystemLanguage()));
}

}  // namespace

const LocalizationManager::Table LocalizationManager::nameLanguages = {
    {"EN_us", "English"}, {"RU_ru", "Русский"},   {"JP_jp", "日本"},     {"DE_de", "Deutsch"},
    {"ES_es", "Español"}, {"PT_pt", "Português"}, {"FR_fr", "Français"}, {"IT_it", "Italiano"},
    {"KO_ko", "한국인"},  {"CH_td", "简体中文"}};

std::string LocalizationManager::GetWord(std::string_view key) {
    const auto found = languages.find(key);
    return found == languages.end() ? "" : found->second;
}

std::string LocalizationManager::GetWord(std::string_view /*code*/, std::string_view key) {
    if (!languages.contains(key)) engine::log::Error("Not key language    {}    in file {}", key, langFile);
    return GetWord(key);
}

std::string LocalizationManager::Fill(std::string_view key, Placeholders placeholders) {
    std::string text = GetWord(key);
    // Each pass works on the outcome of the one before, so a value that contains a later
    // placeholder has that replaced too.
    for (const auto& [placeholder, value] : placeholders) text = engine::Replace(text, placeholder, value);
    return text;
}

void LocalizationManager::Load(std::string_view code) {
    if (!hasReadAFile) _Start(code);
}

// Looking the code up in `keys` and taking the answer from `keys` passes a known code through and
// turns "XX_xx" into "EN_us". Lang saves the answer, so a language first taken from the system
// counts as the saved one from then on.
void LocalizationManager::_Start(std::string_view code) {
    // The saved code comes from a file that anyone may have written, and is about to become part of a path.
    Lang(Translate(ChooseLanguage(code), keys, keys));
    langFile.clear();
    languages.clear();
    engine::Guarded([] {
        const std::string xml = ReadLanguageFile(lang);
        // Both are set between reading and parsing. A file that can't be read leaves isLoad false,
        // while a bad entry leaves it true, with the entries ahead of it in the table.
        langFile = lang;
        hasReadAFile = true;
        ForEachEntry(xml, [](std::string_view key, const std::string& text) {
            if (!languages.emplace(key, text).second)
                throw engine::XmlError(fmt::format("{} has the key {} twice", lang, key));
        });
    });
    engine::SetTextLanguage(std::string(LanguageTag()));
    // This comes after the table is filled, since listeners call GetWord in response.
    languageChanged.Emit();
}

void LocalizationManager::SetLang(std::string_view code) {
    // _Start finds this code again in the save, which ChooseLanguage asks first; that is why it
    // can be given an empty one.
    Lang(code);
    _Start("");
}

void LocalizationManager::SetLangKey(std::string_view code) {
    engine::log::Info("set: {}", code);
    SetLang(code);
}

void LocalizationManager::Lang(std::string_view code) {
    PlayerSave::SetString(kSaveKey, std::string(code));
    lang = code;
}

bool LocalizationManager::isLoad() {
    return !langFile.empty();
}

std::string_view LocalizationManager::KeySystemLang(std::string_view systemLanguage) {
    return Translate(systemLanguage, kSystemNames, keys);
}

std::string_view LocalizationManager::LanguageTag() {
    return Translate(lang, keys, kTags);
}

std::string LocalizationManager::ReadLanguageFile(std::string_view code) {
    return engine::ReadFile(engine::Paths::GameData(fmt::format("Lang/{}.xml", code)));
}

void LocalizationManager::ForEachEntry(
    std::string_view xml, const std::function<void(std::string_view, const std::string&)>& visit) {
    const engine::XmlElement root = engine::ParseXml(xml);
    if (root.name != "resources") throw engine::XmlError("A language file has no \"resources\" element");
    for (const engine::XmlElement* entry : root.Descendants("string")) {
        const auto key = entry->Attribute("name");
        if (!key) throw engine::XmlError("A text in a language file has no name");
        visit(*key, entry->text);
    }
}

}  // namespace airline
