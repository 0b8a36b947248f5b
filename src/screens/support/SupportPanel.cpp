/*
 * Shows how a city's support contract stands and runs the box in which a new one is agreed. The
 * choices live in SupportCity::instance, not in the panel: Open hands it the city, the dropdowns
 * write the chosen sum and partner into it, and the labels are read back from it. Open has to come
 * before BtnSupport and TakeSupport, which use that city without testing for it.
 */
#include "screens/support/SupportPanel.h"

#include <fmt/format.h>

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/support/SupportCity.h"
#include "screens/filters/FilterDropdown.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

std::string CodeColored(std::string_view text) {
    return fmt::format("<color=#4596B9>{}</color>", text);
}

// A city with id 12 gets the link "city_12", so the id can be had back from the link under the
// pointer.
std::string CodeLink(const City& city) {
    return fmt::format(R"(<u><link="city_{}">{}</u></link>)", city.id, city.airportCode);
}

}  // namespace

void SupportPanel::Open(City& city) {
    SupportCity::instance->city = city;
    const CitySave::Support& contract = city.saved.support;
    // A contract with money whose time has run out still shows its block, but without the ring.
    const bool isOver = contract.money > 0 && contract.timer <= 0;
    btnSupport->Show(!contract.isSupport);
    blockContract->Show(contract.isSupport);
    img->Show(contract.isSupport && !isOver);

    const City* partner = contract.isSupport ? Hub().GetCityById(contract.idCity) : nullptr;
    // Without a contract, or when its partner is not found, the text is cleared so that the last
    // city's route does not linger.
    if (!partner) return textCity->SetText("");
    const std::string route = CodeColored(CodeLink(city) + " - " + CodeLink(*partner));
    textCity->SetText(LocalizationManager::Fill(text::kSupportedRoute, {{"{route}", route}}));
}

void SupportPanel::Update() {
    // No city is set before the first Open, and a hidden ring needs no refill.
    if (!SupportCity::instance->city || !img->Owner().IsActiveInHierarchy()) return;
    const CitySave::Support& contract = SupportCity::instance->city->saved.support;
    // A term of zero gives an empty ring instead of a division by zero.
    img->SetFillAmount(contract.defaultTimer > 0 ? contract.timer / contract.defaultTimer : 0);
}

void SupportPanel::BtnSupport() {
    SupportCity& desk = *SupportCity::instance;
    desk.BeginOffer(*desk.city);
    panelSupport->Show();
    ListSums();
    ListPartners();
    btnTakeSupport->SetInteractable(desk.CanSign());
    UpdateSum();
}

void SupportPanel::ListSums() {
    // Options travel through the dropdown as text: the third row carries "2", which is turned back
    // into the index for ChooseSum.
    const auto choose = [this](const std::string& option) {
        SupportCity::instance->ChooseSum(std::stoi(option));
        UpdateSum();
    };
    std::vector<FilterDropdown::Item> items;
    items.reserve(SupportCity::kOptions);
    for (int option = 0; option < SupportCity::kOptions; ++option) {
        items.push_back({{},
                         StringExtensions::ToUSD(SupportCity::instance->SumOf(option)),
                         std::to_string(option),
                         choose});
    }
    sumDropdown->Init(std::move(items), false);
}

void SupportPanel::ListPartners() const {
    // The partner changes neither the sum nor the months, so the line that shows them is left
    // alone.
    const auto choose = [](const std::string& id) { SupportCity::instance->cityId = std::stoi(id); };
    std::vector<FilterDropdown::Item> items;
    for (const int id : SupportCity::instance->city->saved.citiConnections) {
        const City& partner = Hub().CityAt(id);
        items.push_back({{},
                         CodeColored(partner.airportCode) + " " + partner.cityNameLang(),
                         std::to_string(id),
                         choose});
    }
    // Only cities that this one is connected to can be partners. The list is tested for being
    // empty before Init, which takes its contents away.
    cityDropdown->button->SetInteractable(!items.empty());
    noteNoRoute->Show(items.empty());
    cityDropdown->Init(std::move(items), false);
}

void SupportPanel::UpdateSum() const {
    const SupportCity& desk = *SupportCity::instance;
    textSum->SetText(fmt::format("{} / {} {}", StringExtensions::ToUSD(desk.sum), desk.months,
                                 LocalizationManager::GetWord(text::kMonths)));
}

void SupportPanel::TakeSupport() {
    SupportCity::instance->TakeSupport();
    // Opening the same city again swaps the button for the block of the contract just signed.
    Open(*SupportCity::instance->city);
    BtnCloseSupport();
}

void SupportPanel::BtnCloseSupport() const {
    panelSupport->Hide();
    SoundManager::PlayClick();
}

}  // namespace airline
