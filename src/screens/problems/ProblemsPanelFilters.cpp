/*
 * Narrows the list of problems by kind, continent, city name and city level. Each handler stores
 * its own criterion and then runs ApplyFilters, which puts every live row through Passes again, so
 * the criteria add up and the order in which they are set makes no difference.
 */
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/problems/MyProblems.h"
#include "screens/filters/CitySearch.h"
#include "screens/filters/FilterContinent.h"
#include "screens/filters/FilterDropdown.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/problems/ProblemUIItem.h"
#include "screens/problems/ProblemsPanel.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {

void ProblemsPanel::DropdownInit() {
    const auto choose = [this](const std::string& kindId) { BtnFilter(kindId); };
    std::vector<FilterDropdown::Item> items{
        {{}, LocalizationManager::GetWord(text::kAllProblems), "", choose}};
    for (const ProblemTemplate& kind : MyProblems::instance->templates) {
        // A kind without a filter gets no entry here, yet its rows still show while dropFilter is
        // empty.
        if (!kind.filter) continue;
        items.push_back({engine::Sprite::Icon(kind.sprite), LocalizationManager::GetWord(kind.labelFilter),
                         kind.id, choose});
    }
    filterDropdown->Init(std::move(items));
    // The button names the first item again.
    BtnFilter("");
}

void ProblemsPanel::BtnFilter(std::string kindId) {
    dropFilter = std::move(kindId);
    ApplyFilters();
}

void ProblemsPanel::FilterContinent(int value) {
    currentContinentFilter = value;
    ApplyFilters();
}

void ProblemsPanel::SearchCitiesInfo(std::string value) {
    citiesNameSearch = std::move(value);
    ApplyFilters();
}

void ProblemsPanel::LevelFilter(std::vector<bool> actives) {
    levels_ = std::move(actives);
    ApplyFilters();
}

bool ProblemsPanel::Passes(const ProblemUIItem& row) const {
    if (!dropFilter.empty() && dropFilter != row.kind->id) return false;
    const City* city = Hub().GetCityById(row.problem->cityId);
    // With no such city there is nothing to compare, so the kind alone decides.
    if (!city) return true;
    // The class needs its namespace here, since the method FilterContinent hides its name.
    return FiltersAirplaneLevelUI::Shows(levels_, city->level) &&
           airline::FilterContinent::Admits(currentContinentFilter, city->nameIcon) &&
           MatchesSearch(*city, citiesNameSearch);
}

void ProblemsPanel::ApplyFilters() {
    for (const auto& row : listItems) {
        // The list can still hold a handle to a row that is gone or about to be destroyed.
        if (row && !row->Owner().IsDoomed()) row->parent->Show(Passes(*row));
    }
}

}  // namespace airline
