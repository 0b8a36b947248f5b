/*
 * Composes the hint's text from the company's summed legal costs when it is called, in the current
 * language.
 */
#include "screens/company/LawyerStatUI.h"

#include <fmt/format.h>

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/books/MyCompany.h"
#include "sim/Markup.h"

namespace airline {

std::string LawyerStatUI::GetData() {
    // A kind that cost nothing still gets its line, and the last line ends in a break too.
    const auto line = [](const char* key, Money amount) {
        return fmt::format("{}: {}\n", LocalizationManager::GetWord(key), markup::RedMoney(amount));
    };
    // Taken once, so that the five lines come from the same sum.
    const MyCompany::LawyerStat costs = MyCompany::instance->GetLawyerStatSum();
    return line(text::kCostCourts, costs.valueCourt) + line(text::kCostHotels, costs.valueHoutel) +
           line(text::kCostEmergencies, costs.valueAirportCrash) +
           line(text::kCostCancelledRoutes, costs.valuePenalityDeleteRoad) +
           line(text::kCostBrokenContracts, costs.valuePenalitySupport);
}

}  // namespace airline
