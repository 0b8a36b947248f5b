#pragma once

#include "engine/ui/Ui.h"

// The badges and hints that the airplane cards, their lists and the airplane panel share.
namespace airline::mark {

/// A star and the airplane's class.
ui::Node Class(ui::Ref<ui::Label>& label, ui::Color fill = ui::color::kPanel);

// Each is hidden at first.
ui::Node Status(std::string key, ui::Color ink);
ui::Node RepairDue();
ui::Node Broken();
ui::Node InRepair();
ui::Node InBuild();
/// What stands in the middle of a list that shows nothing.
ui::Node EmptyList(std::string_view icon, std::string key);

}  // namespace airline::mark
