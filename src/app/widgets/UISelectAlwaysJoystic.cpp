/*
 * Notes the control as last selected at once, then waits and tests the handle again, because the
 * control may vanish meanwhile.
 */
#include "app/widgets/UISelectAlwaysJoystic.h"

#include "engine/ui/widgets/Button.h"

namespace airline {

engine::Routine _Select(engine::Handle<ui::Selectable> control) {
    if (UISelectAlwaysJoystic::instance && control)
        UISelectAlwaysJoystic::instance->lastSelected = control->Owner();
    co_await engine::RealSeconds(kFocusDelay);
    if (control) control->Select();
}

}  // namespace airline
