#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace airline {

/// Lists every text of every language, one label to a language, for checking type and markup by eye.
class TestLocalization : public engine::Component {
public:
    /// A template with a label on its object.
    engine::Template textPrefab;

protected:
    void Start() override;
};

/// Where the translators' table is, and which files belong to each language.
struct LanguageSetting {
    struct LangSetting {
        std::string lang;
        bool useAutoCreateFont = false;
        std::string pathToFontAsset, pathToFont, pathToTextAsset;
    };

    std::string id_table;
    std::vector<LangSetting> langs;
};

struct LocalizationUpdate {
    using LanguageSetting = airline::LanguageSetting;

    std::function<void()> _callback;
};

}  // namespace airline
