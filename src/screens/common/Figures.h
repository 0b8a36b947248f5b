#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "sim/Units.h"

// How the panels write the figures that recur.
namespace airline {

/// In red, unless it is a gain.
std::string ProfitText(Money amount);

/// In whole kilometres or miles, as the player has chosen, with the unit.
std::string DistanceText(float kilometres);

/// A named figure. The row's icon stands in for the sprites that the figure's text begins with.
ui::Node FigureRow(std::string_view icon, std::string key, ui::Ref<ui::Label>& value);

}  // namespace airline
