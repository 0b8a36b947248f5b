/*
 * Positions a card beside the pointer, and shrinks a row away frame by frame.
 */
#include "screens/common/Placing.h"

#include "engine/ui/Canvas.h"

namespace airline {

void PlaceBesidePointer(ui::Element& element) {
    constexpr engine::Vec2 kOffset(16, 22);
    const engine::Vec2 pointer = element.Pointer();
    const engine::Vec2 size = element.Size();
    // Heights grow upwards and the corner is the lower left one. A card of 200 by 80 at the
    // pointer (100, 300) lands on (116, 198). At pointer height 50 it would be at -52, so it goes
    // above the pointer, to 72.
    engine::Vec2 corner(pointer.x + kOffset.x, pointer.y - kOffset.y - size.y);
    if (corner.x + size.x > element.GetCanvas().Size().x) corner.x = pointer.x - size.x;
    if (corner.y < 0) corner.y = pointer.y + kOffset.y;
    element.MoveTo(glm::max(corner, engine::Vec2(0)));
}

void Collapse(ui::Element& row, float share) {
    // Each call takes a share of what is left: at 0.25 a height of 40 goes to 30, then 22.5. It
    // would never reach zero, hence this limit.
    constexpr float kGone = 0.1f;
    const float height = engine::Lerp(row.Size().y, 0, share);
    row.EditLayout().height = height;
    row.clipsChildren = true;
    row.ignoresPointer = true;
    row.opacity = engine::Lerp(row.opacity, 0, share);
    if (height <= kGone) row.Owner().Destroy();
}

}  // namespace airline
