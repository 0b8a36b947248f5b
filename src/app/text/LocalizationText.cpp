#include "app/text/LocalizationText.h"

#include "app/text/LocalizationManager.h"

namespace airline {

void LocalizationText::Awake() {
    LocalizationManager::languageChanged.Connect(*this, [this] { _Update(); });
}

void LocalizationText::_Update() {
    if (key.empty()) return;
    text = Owner().Find<ui::Label>();
    if (text) text->SetText(LocalizationManager::GetWord(key));
}

}  // namespace airline
