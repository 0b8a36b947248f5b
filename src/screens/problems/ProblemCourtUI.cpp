#include "screens/problems/ProblemCourtUI.h"

#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "app/text/keys/CompanyPanels.h"
#include "sim/Markup.h"

namespace airline {

void ProblemCourtUI::Set(CourtCase open, std::string titleKey) {
    courtCase = std::move(open);
    titleKey_ = std::move(titleKey);
    ShowCase();
}

void ProblemCourtUI::ShowCase() {
    pay1 = courtCase.Pay1();
    const auto fill = [this](std::string_view key) {
        return LocalizationManager::Fill(key, {{"{airport}", ""},
                                               {"{count}", std::to_string(courtCase.Passengers())},
                                               {"{sum}", markup::RedMoney(pay1)},
                                               {"{city}", ""},
                                               {"{value}", ""}});
    };
    text->SetText(fill(titleKey_));
    textClaimed->SetText(fill(text::kCourtClaimed));
}

void ProblemCourtUI::Update() {
    // Claims grow while the row is on show.
    if (btnOne->IsShown() && courtCase.Pay1() != pay1) ShowCase();
}

void ProblemCourtUI::SetHistory(const ProblemHistory& history) const {
    const std::string paid = history.sum > 0 ? markup::RedMoney(history.sum) : StringExtensions::ToUSD(0);
    text->SetText(
        LocalizationManager::GetWord(history.keyLang) + " " +
        LocalizationManager::Fill(history.description, {{"{count2}", std::to_string(history.count2)},
                                                        {"{count}", std::to_string(history.count)},
                                                        {"{sum}", paid}}));
    textClaimed->Hide();
    btnOne->Hide();
    btnTwo->Hide();
}

void ProblemCourtUI::BtnOne() const {
    SetHistory(answer::PayCase(courtCase));
    SoundManager::PlayClick();
}

void ProblemCourtUI::BtnTwo() const {
    SoundManager::PlayClick();
    SetHistory(answer::TryCase(courtCase));
}

}  // namespace airline
