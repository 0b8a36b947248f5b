/*
 * Turns lines in the world into one batch of flat triangles in screen space. Add cuts each line
 * where it goes out of sight and hands the points to Extend, which projects them and thins them
 * out into the current run. EndRun widens a run into vertices and indices, and Flush draws all
 * that has gathered since the last one. Begin has to come first, because the other steps read the
 * view and scale that it stores.
 */
#include "engine/render/world/Strokes.h"

#include "engine/render/gl/Blending.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 profileIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 casingIn;
uniform vec2 screenSize;
out float across;
out vec4 color;
flat out vec2 halfWidths;
flat out vec4 casing;
void main() {
    across = profileIn.x;
    halfWidths = profileIn.yz;
    color = colorIn;
    casing = vec4(casingIn.rgb * casingIn.a, casingIn.a);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The result has its alpha multiplied in, and the line's own alpha comes last, so the casing fades
// with it. With half widths of 1 and 2, a pixel 1.5 from the middle has cover (0, 1) and shows
// only casing; at 1 the cover is (0.5, 1), an even mix.
constexpr std::string_view kFragmentShader = R"(
in float across;
in vec4 color;
flat in vec2 halfWidths;
flat in vec4 casing;
out vec4 result;
void main() {
    vec2 cover = clamp(halfWidths + 0.5 - abs(across), 0.0, 1.0);
    result = mix(casing * cover.y, vec4(color.rgb, 1.0), cover.x) * color.a;
})";

// In pixels. Keeps segments whose middle line runs just outside the screen while their width still
// reaches in.
constexpr float kScreenMargin = 16;
/// In pixels. A joint is dropped when it lies this close to the straight line that would replace it, ...
constexpr float kNegligibleBend = 0.12f;
/// ... or to the joint before it.
constexpr float kNegligibleLength = 1.5f;

Vec2 Perpendicular(Vec2 direction) {
    return {-direction.y, direction.x};
}

// The cross product `bend` is the chord's length times the joint's distance from the chord, so
// comparing squares needs neither a root nor a division. For a chord (10, 0) and a joint at (5,
// 0.1), bend is 1 and its square lies below 0.0144 * 100 = 1.44, so the joint goes. The dot
// product must be positive, or the tip of a hairpin turn would be lost.
bool AddsNothing(Vec2 before, Vec2 joint, Vec2 after) {
    const Vec2 in = joint - before;
    const Vec2 chord = after - before;
    if (glm::dot(in, in) < kNegligibleLength * kNegligibleLength) return true;
    const float bend = glm::dot(Perpendicular(chord), in);
    return glm::dot(in, after - joint) > 0 &&
           bend * bend < kNegligibleBend * kNegligibleBend * glm::dot(chord, chord);
}

}  // namespace

Strokes::Strokes()
    : shader_(kVertexShader, kFragmentShader),
      buffer_(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                               {3, offsetof(Vertex, profile)},
                               {4, offsetof(Vertex, color), gl::Attribute::Type::Byte},
                               {4, offsetof(Vertex, casing), gl::Attribute::Type::Byte}}) {}

void Strokes::Begin(const View& view, float scale) {
    view_ = view;
    screen_ = Rect({0, 0}, view.ScreenSize()).Grown(kScreenMargin);
    scale_ = scale;
}

void Strokes::Add(std::span<const Vec3> points, const StrokeStyle& style) {
    // A single point makes no line, and it would divide by zero in `along`.
    if (points.size() < 2) return;
    bool wasSeen = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const bool seen = view_->Sees(points[i]);
        if (seen && !wasSeen && i > 0) Extend(LastSeen(points[i], points[i - 1]), along, style);
        if (seen) Extend(points[i], along, style);
        if (!seen && wasSeen) {
            Extend(LastSeen(points[i - 1], points[i]), along, style);
            EndRun(style);
        }
        wasSeen = seen;
    }
    EndRun(style);
}

// Halves the stretch between a visible and a hidden point five times, which leaves 1/32 of it. It
// returns the visible end, so the cut never lies on the hidden side.
Vec3 Strokes::LastSeen(Vec3 seen, Vec3 hidden) const {
    constexpr int kHalvings = 5;
    for (int i = 0; i < kHalvings; ++i) {
        const Vec3 middle = (seen + hidden) / 2.0f;
        (view_->Sees(middle) ? seen : hidden) = middle;
    }
    return seen;
}

void Strokes::Extend(Vec3 point, float along, const StrokeStyle& style) {
    const Vec2 position = view_->Project(point);
    if (!run_.empty()) {
        const Vec2 last = run_.back().position;
        if (position == last) return;
        // A segment that is wholly off screen ends the run, but its far point still starts the
        // next one, so the line resumes when a later segment comes back.
        if (!screen_.Overlaps(Rect(glm::min(last, position), glm::max(last, position)).Grown(1))) {
            EndRun(style);
        } else if (run_.size() > 1 && AddsNothing(run_[run_.size() - 2].position, last, position)) {
            // The new point takes the place of the last joint. The first joint of a run is never
            // dropped, since this needs two.
            run_.pop_back();
        }
    }
    run_.push_back({position, along});
}

void Strokes::EndRun(const StrokeStyle& style) {
    const Vec2 halfWidths = Vec2(style.width, style.casingWidth) * view_->PixelsPerPoint() * scale_ / 2.0f;
    // Half a pixel more than the wider of the two, as room for the soft edge: a half width of 1
    // reaches 1.5. This is in target pixels, so the offset below divides by the scale to get back
    // to screen pixels.
    const float reach = std::max(halfWidths.x, halfWidths.y) + 0.5f;
    const Pixel casing = Pixel::From(style.casingColor);
    for (std::size_t i = 0; run_.size() > 1 && i < run_.size(); ++i) {
        // The direction between both neighbours, or towards the only one at an end. Adjoining
        // segments share the joint's two vertices, so no gap opens at a bend.
        const Vec2 tangent =
            run_[std::min(i + 1, run_.size() - 1)].position - run_[i > 0 ? i - 1 : 0].position;
        const Vec2 side = Perpendicular(tangent) * (reach / scale_ / std::max(glm::length(tangent), 1e-6f));
        const Pixel color = Pixel::From(Lerp(style.startColor, style.endColor, run_[i].along));
        const auto next = static_cast<std::uint32_t>(vertices_.size());
        if (i > 0) indices_.insert(indices_.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
        vertices_.push_back({run_[i].position - side, {-reach, halfWidths}, color, casing});
        vertices_.push_back({run_[i].position + side, {reach, halfWidths}, color, casing});
    }
    run_.clear();
}

void Strokes::Flush() {
    if (indices_.empty()) return;
    shader_.Use();
    shader_.Set("screenSize", view_->ScreenSize());
    buffer_.SetVertices(vertices_);
    buffer_.SetIndices(indices_);
    const gl::Blending blending;
    buffer_.Draw();
    // Both lists are emptied together, because indices count from the batch's first vertex.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
