/*
 * Turns units and colours into target pixels and premultiplied ink, under a current scale, offset,
 * clip and opacity. A push saves a copy of that state and changes the live one; Pop brings the
 * copy back. Quads take the clip and ink in force when they are queued, so later pushes do not
 * touch them. Begin comes first, because it sets the target size and the outermost clip.
 */
#include "engine/render/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/paint/PaintBatch.h"
#include "engine/render/paint/PictureCache.h"

namespace engine {

// The cache calls back when its atlas is full, so that queued quads are drawn before their texels
// are overwritten.
Painter::Painter()
    : batch_(std::make_unique<PaintBatch>()),
      pictures_(std::make_unique<PictureCache>([this] { Flush(); })) {}

Painter::~Painter() = default;

void Painter::Begin(int width, int height, float scale) {
    const Vec2 size(width, height);
    batch_->SetTargetSize(size);
    pictures_->BeginFrame();
    saved_.clear();
    state_ = {.scale = scale, .pictureScale = scale, .clip = {{0, 0}, size}};
}

void Painter::Flush() {
    batch_->Flush();
}

Painter::State& Painter::Push() {
    saved_.push_back(state_);
    return state_;
}

void Painter::PushScale(float scale) {
    PushTransform({}, scale);
    // PushTransform leaves this factor alone. After PushScale(2) and PushTransform({}, 1.5), a
    // picture 100 units wide is rasterised at 200 pixels and stretched to 300.
    state_.pictureScale *= scale;
}

void Painter::PushTransform(Vec2 offset, float scale) {
    Push().offset = ToPixels(offset);
    state_.scale *= scale;
}

void Painter::PushClip(const Rect& rect) {
    const Rect pixels = SnapToPixels(rect);
    // A clip never reaches outside the one before it: within 0 to 100, a push of 150 to 200
    // collapses to nothing at 100.
    const Vec2 min = glm::clamp(pixels.min, state_.clip.min, state_.clip.max);
    const Vec2 max = glm::clamp(pixels.max, min, state_.clip.max);
    Push().clip = Rect(min, max);
}

void Painter::PushOpacity(float opacity) {
    Push().opacity *= opacity;
}

void Painter::Pop() {
    if (saved_.empty()) throw std::logic_error("The painter was popped more often than pushed");
    state_ = saved_.back();
    saved_.pop_back();
}

void Painter::PopAll() {
    while (!saved_.empty()) Pop();
}

bool Painter::IsVisible(const Rect& rect) const {
    return state_.opacity > 0 && state_.scale > 0 &&
           state_.clip.Overlaps(Rect(ToPixels(rect.min), ToPixels(rect.max)));
}

/// Edges are rounded, not sizes, so that neighbours still meet; a hairline keeps one pixel.
Rect Painter::SnapToPixels(const Rect& rect) const {
    const Vec2 min = glm::round(ToPixels(rect.min));
    const Vec2 least(rect.Width() > 0, rect.Height() > 0);
    return Rect(min, glm::max(glm::round(ToPixels(rect.max)), min + least));
}

Pixel Painter::Ink(Color color) const {
    const float alpha = color.a * state_.opacity;
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

void Painter::PaintSolid(const PaintQuad& quad) {
    const PictureCache::Region& solid = pictures_->Solid();
    PaintQuad textured = quad;
    // All corners share one point of the white spot, so the ink alone gives the colour.
    for (PaintVertex& corner : textured) corner.uv = solid.uvBottomLeft;
    batch_->Add(textured, *solid.texture, state_.clip);
}

}  // namespace engine
