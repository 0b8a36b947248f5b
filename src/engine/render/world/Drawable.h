#pragma once

#include "engine/render/world/View.h"
#include "engine/scene/Object.h"

namespace engine {

class Painter;
class Strokes;

/// What a Drawable draws with. The painter and the strokes work in screen pixels; both are flushed whenever
/// the sorting order changes.
struct WorldCanvas {
    const View& view;
    Painter& painter;
    Strokes& strokes;
    /// Target pixels to each screen pixel: 1, except in an enlarged capture.
    float scale = 1;
};

/// Something that the main camera shows while it is enabled on an active object. Draw runs with the world
/// lock free, so it may read only what the main thread alone writes.
class Drawable : public Component {
public:
    /// Higher orders are drawn over lower ones, equal ones in the order they were enabled.
    int sortingOrder = 0;

    virtual void Draw(const WorldCanvas& canvas) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
