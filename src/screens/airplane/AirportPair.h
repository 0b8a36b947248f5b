#pragma once

#include <array>

#include "engine/ui/Ui.h"

namespace airline {

class City;
class CodeAirportShow;

/// The codes of two airports, each of which leads to its city.
struct AirportPair {
    std::array<ui::Ref<ui::Label>, 2> labels;
    std::array<engine::Handle<CodeAirportShow>, 2> codes;

    ui::Node Layout(ui::Node between = ui::Icon("arrow_forward", 18).Ink(ui::color::kSecondary));
    void Set(City& from, City& to) const;
};

}  // namespace airline
