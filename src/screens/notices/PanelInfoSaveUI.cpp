#include "screens/notices/PanelInfoSaveUI.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/NumberFormat.h"
#include "screens/game/GameUI.h"
#include "screens/notices/LeftMessageControl.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kSecondsUntilReminder = 5 * kSecondsPerMinute;

}  // namespace

engine::Routine PanelInfoSaveUI::_Refresh() {
    for (;;) {
        const std::string time = Format(TimeController::instance->lastTimeSave / kSecondsPerMinute, "F0") +
                                 " " + LocalizationManager::GetWord(text::kMinutes);
        text->SetText(LocalizationManager::Fill(text::kSaveReminder, {{"{time}", time}}));
        co_await engine::Seconds(kSecondsPerMinute);
    }
}

void PanelInfoSaveUI::BtnSave() {
    if (!GameUI::instance->BtnSave(false)) return;
    TimeController::instance->lastTimeSave = 0;
    Owner().Destroy();
}

void SaveReminder::Update() {
    if (lastTimeSaveObject || TimeController::instance->lastTimeSave <= kSecondsUntilReminder) return;
    LeftMessageItem& notice =
        LeftMessageControl::instance->Create("", engine::Sprite::Icon("save"), false, false, true, {});
    auto& reminder = notice.Owner().Add<PanelInfoSaveUI>();
    reminder.text = notice.text;
    ui::MainButton(text::kPauseSave, [&reminder] { reminder.BtnSave(); }).Build(notice.extras->Owner());
    notice.extras->Show();
    lastTimeSaveObject = notice;
}

}  // namespace airline
