#pragma once

#include <string>

#include "engine/ui/widgets/Label.h"

namespace airline {

/// Keeps the label on its object in the current language, whether it is shown or not.
class LocalizationText : public engine::Component {
public:
    explicit LocalizationText(std::string textKey = {}) : key(std::move(textKey)) {}

    /// With an empty key the label is left alone.
    std::string key;
    engine::Handle<ui::Label> text;

    /// Refreshes the label. It runs on a change of language, not every frame, so it is no override of Update.
    void _Update();  // NOLINT(bugprone-virtual-near-miss)

protected:
    void Awake() override;
    void Start() override { _Update(); }
};

}  // namespace airline
