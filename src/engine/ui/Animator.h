#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Fades the element on its object in ("open") and out ("close"), in real time. It opens by itself whenever
/// the object is activated.
class Animator : public engine::Component {
public:
    /// At the end of "close".
    engine::Signal<> closed;

    void Play(std::string_view state);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Apply() const;

    float shown_ = 1;
    float target_ = 1;
};

}  // namespace ui
