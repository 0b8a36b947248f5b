#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// Where the parts of the game screen go, from the bottom up.
struct ScreenLayers {
    /// The whole screen within its margin: the bars, the rail and the notices.
    ui::Ref<> hud;
    /// The area right of the rail and under the top bar. Its panels lie over each other.
    ui::Ref<> panels;
    /// A row around `panels`: a panel added here stands at the right, and the others make room.
    ui::Ref<> side;
    /// The same area, over both of those.
    ui::Ref<> over;
    /// The whole screen: for the tutorial, and over that for modal boxes.
    ui::Ref<> lessons;
    ui::Ref<> dialogs;
    /// For what follows the pointer. It takes no input.
    ui::Ref<> tips;
};

}  // namespace airline
