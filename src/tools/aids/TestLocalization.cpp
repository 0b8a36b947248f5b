/*
 * Fills one label for each language code with a heading and all key and text pairs of that
 * language. The sheet is built up as a single string and handed to the label only when it is
 * complete.
 */
#include "tools/aids/TestLocalization.h"

#include "app/text/LocalizationManager.h"
#include "engine/io/Text.h"
#include "engine/ui/widgets/Label.h"

namespace airline {

void TestLocalization::Start() {
    for (const std::string_view code : LocalizationManager::keys) {
        std::string sheet = fmt::format("---<size=+30>{}</size>---", code);
        engine::Guarded([&] {
            LocalizationManager::ForEachEntry(
                LocalizationManager::ReadLanguageFile(code),
                [&](std::string_view key, const std::string& text) {
                    // Replaces the placeholder in the displayed copy only: "Buy *-*" appears as
                    // "Buy OK!", with the last word in green.
                    sheet += fmt::format("\nkey: {}, value: {}", key,
                                         engine::Replace(text, "*-*", "<color=green>OK!</color>"));
                });
        });
        textPrefab.Instantiate(Owner()).Get<ui::Label>().SetText(std::move(sheet));
    }
}

}  // namespace airline
