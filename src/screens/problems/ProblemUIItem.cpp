/*
 * Shows one problem of the inbox and swaps its buttons for the outcome once it is answered. Set
 * looks up the problem's kind, whose template supplies the icon, the texts and what the first
 * button does. Update runs Set again when more cases have been merged into the problem. Both
 * buttons pass the answer on first; what comes back goes to ShowOutcome, though the first button
 * may remove the row instead.
 */
#include "screens/problems/ProblemUIItem.h"

#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/problems/Answers.h"
#include "company/problems/MyProblems.h"
#include "screens/common/ListPage.h"
#include "sim/GameController.h"
#include "sim/Markup.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr auto kEnding = "\n\n";

std::string Describe(const Problem& problem, const ProblemTemplate& kind) {
    // Returns before the city lookup, which this kind does not need; its count is written as
    // money.
    if (problem.id == problem_kind::kEmergencyLoss) {
        return LocalizationManager::Fill(kind.text, {{"{count}", markup::OrangeMoney(problem.count)}});
    }

    const City& city = Hub().CityAt(problem.cityId);
    // The average over the merged cases: 7.5 over 3 gives 2.50. The lower bound of 1 avoids a
    // division by zero.
    const float score = problem.value / static_cast<float>(std::max<std::int64_t>(problem.countWasAdded, 1));
    std::string message = LocalizationManager::Fill(
        kind.text, {{"{airport}", markup::CityLinkWithCountry(city, city.airportNameLang())},
                    {"{count}", std::to_string(problem.count)},
                    {"{sum}", markup::RedMoney(problem.pay1)},
                    {"{city}", markup::CityLinkWithCountry(city, city.cityNameLang())},
                    {"{value}", markup::Red(Format(score, "F2"))}});
    if (problem.id == problem_kind::kDearTicket) {
        // The field cityOrAirplaneId holds a city here and an airplane in the next case. When the
        // lookup finds nothing, the placeholder becomes empty and the rest of the text stays.
        const City* other = Hub().GetCityById(problem.cityOrAirplaneId);
        return engine::Replace(message, "{city2}",
                               other ? markup::CityLinkWithCountry(*other, other->cityNameLang()) : "");
    }
    if (problem.id == problem_kind::kOldAirplane) {
        const AirplanePtr airplane = Hub().GetAirplaneById(problem.cityOrAirplaneId);
        return engine::Replace(message, "{airplane}", airplane ? markup::AirplaneLink(*airplane) : "");
    }
    return message;
}

}  // namespace

void ProblemUIItem::Set(ProblemPtr shown) {
    problem = std::move(shown);
    mergedCount_ = problem->countWasAdded;
    kind = MyProblems::instance->GetTemplate(problem->id);
    if (!kind) throw std::runtime_error("there is no kind of problem called " + problem->id);

    icon->sprite = engine::Sprite::Icon(kind->sprite);
    icon->ink = problem->IsClaim() ? ui::color::kOrange : ui::color::kSecondary;
    text->SetText(Describe(*problem, *kind) + kEnding);
    txtBtn1->SetText(LocalizationManager::GetWord(kind->textButton1));
    txtBtn2->SetText(LocalizationManager::GetWord(kind->textButton2));
    // A kind with the same text for both buttons gets by with the first one.
    btn2->Show(kind->textButton1 != kind->textButton2);
    panel1->Show();
}

void ProblemUIItem::Update() {
    // A claim grows with each new case in its city, and the row must name the sum that would be paid.
    if (problem->IsInInbox() && problem->countWasAdded != mergedCount_) Set(problem);
}

void ProblemUIItem::Btn1() {
    const auto outcome = answer::First(problem);
    // The row lasts until the end of the frame, so kind can still be read after this.
    if (kind->typeBtn1 == ProblemTemplate::TypeBtn::Delete) DestroyRow(*this);
    if (kind->typeBtn1 == ProblemTemplate::TypeBtn::Yes) ShowOutcome(outcome);
    SoundManager::PlayClick();
}

void ProblemUIItem::Btn2() const {
    ShowOutcome(answer::Second(problem));
    SoundManager::PlayClick();
}

void ProblemUIItem::ShowOutcome(std::optional<ProblemTemplate::Outcome> outcome) const {
    panel1->Hide();
    // Without an outcome the buttons go and the description stays.
    if (!outcome) return;
    icon->ink = ui::color::kSecondary;
    const std::string& key = kind->textSucces.at(*outcome);
    text->SetText(LocalizationManager::Fill(key, {{"{sum}", StringExtensions::ToUSD(problem->pay2)}}) +
                  kEnding);
}

}  // namespace airline
