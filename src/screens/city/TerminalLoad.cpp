/*
 * Counts the waiting passengers of a terminal and turns the stored counts into the fill of two
 * bars, so CountTerminal has to run before ShowLoad.
 */
#include "screens/city/TerminalLoad.h"

#include "engine/math/Checked.h"
#include "sim/city/City.h"

namespace airline {

void TerminalLoad::CountTerminal(const City& city) {
    terminalCount = houtelCount = 0;
    for (const Passanger& passenger : city.saved.terminal) {
        if (!passenger.IsPresent() || passenger.p.empty()) continue;
        ++terminalCount;
        if (passenger.h) ++houtelCount;
    }
}

void TerminalLoad::ShowLoad(const City& city, ui::Image& terminal, ui::Image& hotel) const {
    // The longer of the list and the default size counts as full: with 120 entries against 80, 30
    // counted passengers fill a quarter. The 1 prevents a division by zero.
    const auto seats =
        static_cast<float>(std::max({engine::Count(city.saved.terminal), city.maxDefaultTerminal, 1}));
    terminal.SetFillAmount(static_cast<float>(terminalCount) / seats);
    hotel.SetFillAmount(static_cast<float>(houtelCount) / seats);
}

}  // namespace airline
