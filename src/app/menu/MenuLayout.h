#pragma once

#include "app/menu/Menu.h"
#include "engine/ui/Ui.h"

namespace airline {

/// What the menu offers to the layers above it.
struct MenuScreen {
    engine::Handle<Menu> menu;
    /// A dialog added to it lies over the menu.
    ui::Ref<> canvas;
    /// The row in the top right corner, for the account button.
    ui::Ref<> corner;
};

/// Adds the menu with its dialogs and the settings panel to a scene.
MenuScreen BuildMenu(engine::Object& scene);

}  // namespace airline
