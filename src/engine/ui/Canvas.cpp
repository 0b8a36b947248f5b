#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Label.h"

namespace ui {

void Canvas::Awake() {
    engine::Use<EventSystem>().Add(*this);
}

float Canvas::Scale() const {
    const Vec2 ratio = glm::max(engine::Use<engine::Screen>().Size(), Vec2(1)) / kReferenceSize;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

Rect Canvas::Fit() {
    if (std::exchange(textGeneration_, engine::TextGeneration()) != engine::TextGeneration()) {
        Owner().ForEach<Label>([](Label& label) { label.Reshape(); });
    }
    const Vec2 size = engine::Use<engine::Screen>().Size() / Scale();
    SetSize(size);
    return {Vec2(0), size};
}

}  // namespace ui
