/*
 * Adapts scale, left margin and header buttons to the screen. The screen's size is read in Start
 * alone, so a later change of resolution is not followed.
 */
#include "screens/common/ScreenFitting.h"

#include "engine/platform/Screen.h"

namespace airline {
namespace {

constexpr float kSmallWidth = 1280;
constexpr float kUsualWidth = 1920;
constexpr float kLargeWidth = 2560;

struct Enlargement {
    float fromHeight;
    float scale;
    float margin;
};
constexpr std::array<Enlargement, 2> kEnlargements{{{1440, 1.4f, 35}, {2160, 2, 50}}};
constexpr float kMobileMargin = 100;

}  // namespace

void SizePanel::Start() {
    const float width = engine::Use<engine::Screen>().Size().x;
    value = 1;
    // The two conditions exclude each other. Up to 1280 the first factor applies, above 1920 the
    // second, above 2560 the third; in between the value stays 1.
    if (width <= kSmallWidth) value = index[0];
    if (width > kUsualWidth) value = index[width <= kLargeWidth ? 1 : 2];
}

void SizePanel::Update() {
    // Set anew in each frame, so a scale given from elsewhere does not last.
    Owner().transform.localScale = {value, value, 0};
}

void UISize::Start() {
    float margin = 0;
    // The entries must rise in height, as the last one reached wins: 1440 gives 1.4 and 35, 2160
    // gives 2 and 50.
    for (const Enlargement& enlargement : kEnlargements) {
        if (engine::Use<engine::Screen>().Size().y < enlargement.fromHeight) break;
        Owner().transform.localScale = engine::Vec3(enlargement.scale);
        margin = enlargement.margin;
    }
    // Overrides the margin chosen by height, while the scale stays.
    if (isMoveLeftOnMobile) margin = kMobileMargin;
    if (isMoveLeftBySizeScreen || isMoveLeftOnMobile)
        Owner().Get<ui::Element>().EditLayout().padding.left = margin;
}

void SwitchHeaderButtons::Start() {
    for (const auto& hint : btnsJoy) hint->Hide();
    for (ui::Element* button : Owner().Get<ui::Element>().Children()) button->EditLayout().grow = 1;
}

}  // namespace airline
