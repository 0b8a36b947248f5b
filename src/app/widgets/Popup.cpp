/*
 * Runs the one message box that all callers share. Open fills in the texts and callbacks, plays
 * the opening animation and moves the focus to the close button after a short wait. Close hands
 * the close callback to the AnimationControl, which deactivates the panel, gives the focus back
 * through eventClose and only then runs the callback.
 */
#include "app/widgets/Popup.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/AnimationControl.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace airline {

void Popup::Awake() {
    if (instance) return Owner().Destroy();
    instance = this;
    engine::Scenes::KeepAcrossScenes(Owner());
    mainPanel->Get<AnimationControl>().eventClose.Connect([] {
        if (selectable) selectable->Select();
    });
}

void Popup::Open(const std::string& message, std::optional<ButtonPanel> close,
                 std::optional<ButtonPanel> accept) {
    ui::Selectable* focused = engine::Use<ui::EventSystem>().Selected();
    // While the box is open the focus may be on its own button, so a second message keeps the
    // control remembered for the first.
    if (focused && !isActive()) selectable = focused;
    if (!instance) engine::Use<engine::Resources>().Load(kResource).Instantiate();

    Popup& box = *instance;
    box.text->SetText(message);
    box.callbackAccept = accept ? accept->callback : nullptr;
    if (accept) box.acceptText->SetText("<sprite name=switch_r> " + accept->key);
    box.acceptText->Parent()->Show(accept.has_value());

    box.mainPanel->SetActive(true);
    box.mainPanel->Get<AnimationControl>().Play();
    box.callbackClose = close ? close->callback : nullptr;
    // Captions given by the caller are shown as they are; only the fallback is looked up from a
    // key.
    box.closeText->SetText("<sprite name=switch_b> " +
                           (close ? close->key : LocalizationManager::GetWord(airline::text::kClose)));
    box.canClick = true;
    box.StartRoutine(_Select(box.closeText->Owner().FindInParents<ui::Selectable>()));
}

void Popup::Close() {
    if (!isActive()) return;
    auto& animation = instance->mainPanel->Get<AnimationControl>();
    // Handed over at closing time, so that it belongs to the message being closed.
    animation.actionClose = instance->callbackClose;
    animation.Close();
    instance->canClick = false;
}

void Popup::Accept() {
    // Works on a copy, because the callback may call Open, which assigns callbackAccept while it
    // would still be running.
    if (const auto callback = callbackAccept) callback();
    canClick = false;
}

}  // namespace airline
