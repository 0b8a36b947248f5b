/*
 * Refreshes the company's figures and builds the save keys of the map's filters.
 */
#include "sim/Presenter.h"

#include <fmt/format.h>

#include "app/Utils.h"
#include "company/books/MyCompany.h"

namespace airline {

void Presenter::UpdateMyMoney() {
    MyCompany::instance->UpdateStat();
}

std::string CityLevelToggleKey(int level) {
    return fmt::format("{}_toogle_{}", Utils::SAVE_PREFIX, level);
}

// The extra "aircraft" keeps class 2 from sharing a key with city level 2.
std::string AirplaneClassToggleKey(int airplaneClass) {
    return fmt::format("{}_toogle_aircraft_{}", Utils::SAVE_PREFIX, airplaneClass);
}

}  // namespace airline
