/*
 * Lays out two airport codes around a node and later points both at their cities; the layout must
 * be built before Set, which dereferences the labels and handles.
 */
#include "screens/airplane/AirportPair.h"

#include "globe/pointer/CodeAirportShow.h"
#include "sim/city/City.h"

namespace airline {

ui::Node AirportPair::Layout(ui::Node between) {
    const auto code = [this](std::size_t index) {
        // The index is captured by value, as the callback may run after this call has returned.
        return ui::Text()
            .Font(ui::font::kSubheading)
            .Ink(ui::color::kAirportCode)
            .Bind(labels[index])
            .Attach<CodeAirportShow>([this, index](CodeAirportShow& show) { codes[index] = show; });
    };
    return ui::Row({code(0), std::move(between), code(1)});
}

void AirportPair::Set(City& from, City& to) const {
    codes[0]->city = from;
    codes[1]->city = to;
    labels[0]->SetText(from.airportCode);
    labels[1]->SetText(to.airportCode);
}

}  // namespace airline
