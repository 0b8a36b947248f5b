#pragma once

#include "engine/ui/Element.h"

namespace airline {

/// Puts a card or a tooltip below and to the right of the pointer, or on the other side where it would leave
/// the screen.
void PlaceBesidePointer(ui::Element& element);

/// One frame of a row's going away: it shrinks and fades by `share` of what is left, and in the end is
/// destroyed.
void Collapse(ui::Element& row, float share);

}  // namespace airline
