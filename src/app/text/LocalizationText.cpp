#include "app/text/LocalizationText.h"

#include "app/text/LocalizationManager.h"

namespace airline {

void LocalizationText::Awake() {
    LocalizationManager::languageChanged.Connect(*this, [this] { _Update(); });
    // Start comes a frame after a hidden label is first shown, which would then be drawn blank once.
    _Update();
}

void LocalizationText::_Update() {  // NOLINT(bugprone-virtual-near-miss): see the header
    if (key.empty()) return;
    text = Owner().Find<ui::Label>();
    if (text) text->SetText(LocalizationManager::GetWord(key));
}

}  // namespace airline
