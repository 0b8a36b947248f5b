#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// The hidden dialog that names whose data, type and sounds the game is made with.
ui::Node CreditsDialog(ui::Ref<ui::Button>& closeButton, const ui::Action& onClose);

}  // namespace airline
