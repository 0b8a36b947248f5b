/*
 * Fills a row of the court tab, which is either an open case with two buttons or the record of a
 * settled one. Set keeps the case and ShowCase writes it; while it is open, Update writes it again
 * when the sum changes. Paying or going to court returns a history entry, and SetHistory turns the
 * same row into that record.
 */
#include "screens/problems/ProblemCourtUI.h"

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "sim/Markup.h"

namespace airline {
namespace {

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

}  // namespace

void ProblemCourtUI::Set(CourtCase open, std::string titleKey) {
    courtCase = std::move(open);
    titleKey_ = std::move(titleKey);
    ShowCase();
}

void ProblemCourtUI::ShowCase() {
    // Stored first, because the texts below name it and Update compares against it to see whether
    // they are out of date.
    pay1 = courtCase.Pay1();
    const auto fill = [this](std::string_view key) {
        return LocalizationManager::Fill(key, {{"{airport}", ""},
                                               {"{count}", std::to_string(courtCase.Passengers())},
                                               {"{sum}", markup::RedMoney(pay1)},
                                               {"{city}", ""},
                                               {"{value}", ""}});
    };
    text->SetText(Bold(fill(titleKey_)));
    textClaimed->SetText(fill(text::kCourtClaimed));
}

// A hidden btnOne marks a settled row, whose outcome must not be overwritten by the text of the
// case.
void ProblemCourtUI::Update() {
    // Claims grow while the row is on show.
    if (btnOne->IsShown() && courtCase.Pay1() != pay1) ShowCase();
}

void ProblemCourtUI::SetHistory(const ProblemHistory& history) const {
    // A sum of zero is written without the red.
    const std::string paid = history.sum > 0 ? markup::RedMoney(history.sum) : StringExtensions::ToUSD(0);
    // The first claim of a kind that is lost by default is recorded without a description.
    const std::string description = history.description.empty() ? text::kCaseIgnored : history.description;
    text->SetText(Bold(LocalizationManager::GetWord(history.keyLang)) + " " +
                  LocalizationManager::Fill(description, {{"{count2}", std::to_string(history.count2)},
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
