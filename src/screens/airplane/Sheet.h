#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// A page that takes the airplane panel's place until its button leads back. It is hidden at first.
inline ui::Node Sheet(std::string titleKey, ui::Node content, ui::Action onClose) {
    return ui::Panel({ui::Header(ui::Heading(std::move(titleKey)), {}, ui::CloseButton(std::move(onClose))),
                      std::move(content)})
        .Hidden();
}

}  // namespace airline
