/*
 * Fills a list row from a city and opens that city's panel on demand. Set stores the city and the
 * one to return to, so it has to run before ShowGrant or BtnOpen, which both read them.
 */
#include "screens/cities/CityItemUI.h"

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "screens/game/GameUI.h"
#include "sim/city/City.h"

namespace airline {

void CityItemUI::Set(City& shown, City* from) {
    city = shown;
    lastCity = from;
    img.Set(shown);
    imgFlag->sprite = engine::Sprite::Flag(shown.GetCountry().sprite);
    textName->SetText(CountryAndCityText(shown, "\n"));
    textCode->SetText(shown.airportCode);
    textLevel->SetText(CityLevelText(shown));
    textPassangers->SetText(CityTrafficText(shown));
    ShowGrant();
}

void CityItemUI::ShowGrant() const {
    const CitySave& saved = city->saved;
    const bool isPaid = !saved.getGrants.empty() && saved.getGrants.front();
    // Only the first grant counts here: the block hides when the city has none or when the first
    // paid flag is already set.
    grant->Show(!city->grants.empty() && !isPaid);
    if (!grant->IsShown()) return;

    const CityData::Grant& first = city->grants.front();
    const auto others =
        static_cast<float>(city->GetStatPassangerTrafficCommon() - city->GetStatPassangerTrafficYour());
    textGrant->SetText(LocalizationManager::Fill(text::kGrantOffer,
                                                 {{"{traffic}", Format(first.percent * others / 100, "F0")},
                                                  {"{sum}", StringExtensions::ToUSD(first.summ)}}));
    // Each bar shows a week's figure as a share of the goal. A week at 20 against a percent of 20
    // gives 1 and shows its mark, while weeks without a figure yet stay at 0.
    for (std::size_t week = 0; week < imagesGrantsProgress.size(); ++week) {
        ui::Image& progress = *imagesGrantsProgress[week];
        progress.SetFillAmount(week < saved.grantsStat.size() ? saved.grantsStat[week] / first.percent : 0);
        objsGrantsProgress.at(week)->Show(progress.FillAmount() >= 1);
    }
}

void CityItemUI::BtnOpen() const {
    GameUI::instance->lastCity.push_back(lastCity);
    GameUI::instance->OpenPanelCity(*city, true);
    SoundManager::PlayClick();
}

}  // namespace airline
