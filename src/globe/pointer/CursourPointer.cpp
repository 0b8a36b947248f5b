/*
 * Swaps the system's cursor for a hand over an element, and back on exit or release. All instances
 * share one picture, loaded at first need and kept until the static reset empties it.
 */
#include "globe/pointer/CursourPointer.h"

#include "engine/platform/Screen.h"
#include "engine/scene/StaticReset.h"
#include "engine/ui/Element.h"

namespace airline {
namespace {

/// The tallest screen for each size of the hand but the last.
constexpr std::array kScreenHeights{720, 1080, 1440};

const engine::StaticReset reset([] { CursourPointer::texture = {}; });

}  // namespace

void CursourPointer::LoadTexture() {
    if (texture) return;
    // Finds the first limit not below the screen's height: 1080 takes the 2x file, 1081 the 3x,
    // and anything above 1440 the 4x.
    const auto size = std::ranges::lower_bound(kScreenHeights, engine::Use<engine::Screen>().Height()) -
                      kScreenHeights.begin();
    texture = engine::Sprite::File(fmt::format("art/cursour_canPress_{}x.png", size + 1));
}

void CursourPointer::ShowHand(bool shown) {
    LoadTexture();
    engine::Use<engine::Screen>().SetCursor(shown ? texture : engine::Sprite());
}

void CursourPointer::Start() {
    LoadTexture();
    auto& element = Owner().Get<ui::Element>();
    element.onEnter.Connect(*this, [] { ShowHand(true); });
    element.onExit.Connect(*this, [] { ShowHand(false); });
    element.onUp.Connect(*this, [] { ShowHand(false); });
}

}  // namespace airline
