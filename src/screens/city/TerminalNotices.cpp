/*
 * Raises, finds and removes the messages about full terminals. FullTerminal creates a message,
 * keeps a handle to it in the list of AllCities and connects its dismissal to
 * RemovePanelFullTerminal, which hides it and takes it off that list.
 */
#include "screens/city/TerminalNotices.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "screens/cities/AllCities.h"
#include "screens/game/GameUI.h"
#include "screens/notices/LeftMessageControl.h"
#include "sim/GameController.h"
#include "sim/Markup.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr float kSilenceSeconds = 120;
/// Beyond it there is no investment left to advise.
constexpr int kLastAdvisedInvestment = 3;

auto& Notices() {
    return AllCities::instance->uIPanelInfoTerminalList;
}

auto FindNotice(const City& city) {
    // The search below dereferences each handle, so those whose message is gone must be dropped
    // first.
    engine::EraseDead(Notices());
    return std::find_if(Notices().begin(), Notices().end(),
                        [&city](const auto& notice) { return notice->city.Get() == &city; });
}

std::string NoticeText(const City& city) {
    const std::string link = markup::CityLinkWithCountry(city, city.cityNameLang());
    // At 3 the text still advises to invest, from 4 on it does not.
    const bool canInvest = city.saved.currentInvestment <= kLastAdvisedInvestment;
    return LocalizationManager::Fill(canInvest ? text::kTerminalFullInvest : text::kTerminalFull,
                                     {{"{city}", link}});
}

}  // namespace

void FullTerminal(City& city) {
    if (city.isShowPanel || HasPanelFullTerminal(city)) return;
    city.timerWarningTerminal = 0;
    city.isShowPanel = true;

    const auto showCity = [](int id) { GameUI::instance->BtnCityShow(Hub().CityAt(id)); };
    LeftMessageItem& notice = LeftMessageControl::instance->Create(
        NoticeText(city), engine::Sprite::Icon("groups"), city, true, false, false, showCity);
    notice.dismissed.Connect(city, [&city] { RemovePanelFullTerminal(city); });
    Notices().emplace_back(notice);
}

bool HasPanelFullTerminal(const City& city) {
    // FindNotice may shorten the list, so its end is read only afterwards; within a single
    // expression that order would not be certain.
    const auto notice = FindNotice(city);
    return notice != Notices().end();
}

void RemovePanelFullTerminal(const City& city) {
    const auto notice = FindNotice(city);
    if (notice == Notices().end()) return;
    (*notice)->Hide();
    Notices().erase(notice);
}

// Puts the timer 120 below the 0 that FullTerminal sets it to.
void SilenceTerminalNotice(City& city) {
    city.timerWarningTerminal = -kSilenceSeconds;
}

}  // namespace airline
