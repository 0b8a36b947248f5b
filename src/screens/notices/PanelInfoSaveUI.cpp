/*
 * Posts a notice when the game has gone unsaved for too long, and keeps its wording up to date.
 * SaveReminder watches the clock and builds the notice, which holds a handle back to it and reads
 * isSaved to choose its text. Both work from TimeController's lastTimeSave, a count of seconds
 * that the pause menu also resets or restores.
 */
#include "screens/notices/PanelInfoSaveUI.h"

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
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
        if (reminder->isSaved) {
            // The clock counts seconds, so 420 shows as 7.
            const std::string time =
                Format(TimeController::instance->lastTimeSave / kSecondsPerMinute, "F0") + " " +
                LocalizationManager::GetWord(text::kMinutes);
            text->SetText(LocalizationManager::Fill(text::kSaveReminder, {{"{time}", time}}));
        } else {
            text->SetText(LocalizationManager::GetWord(text::kNeverSaved));
        }
        co_await engine::Seconds(kSecondsPerMinute);
    }
}

void PanelInfoSaveUI::BtnSave() {
    if (!GameUI::instance->BtnSave(false)) return;
    // Reset at once, not when the save ends: destroying the notice empties lastTimeSaveObject, and
    // a clock still above 300 seconds would make Update post another. A failed save puts the old
    // time back.
    TimeController::instance->lastTimeSave = 0;
    Owner().Destroy();
}

// The store holds what the file held when the game began, and only a save gives it a day timer.
void SaveReminder::Start() {
    isSaved = PlayerSave::GetFloat(Utils::GameKey("_day_timer")) != 0;
}

void SaveReminder::Update() {
    if (lastTimeSaveObject || TimeController::instance->lastTimeSave <= kSecondsUntilReminder) return;
    LeftMessageItem& notice =
        LeftMessageControl::instance->Create("", engine::Sprite::Icon("save"), false, false, true, {});
    auto& reminder = notice.Owner().Add<PanelInfoSaveUI>();
    reminder.text = notice.text;
    reminder.reminder = this;
    ui::MainButton(text::kPauseSave, [&reminder] { reminder.BtnSave(); }).Build(notice.extras->Owner());
    notice.extras->Show();
    lastTimeSaveObject = notice;
}

}  // namespace airline
