/*
 * Builds strokes and the area under a curve out of quads. Lines and arcs become polylines, which
 * are converted to pixels, thinned of points that nearly coincide and split at sharp turns into
 * separate strokes. A stroke is a chain of cross sections, with one quad between each two
 * neighbours, whose local coordinates make the round-box shader draw a stretched disc. Areas skip
 * that shader and use plain quads with a colour for each corner.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/paint/PaintBatch.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

/// The cosine of the sharpest turn that is mitred; a sharper one ends the stroke and starts another.
constexpr float kSharpestMitre = 0.7f;
// In pixels. Closer points are dropped, because a segment of no length has no direction to
// normalise.
constexpr float kShortestSegment = 0.05f;
constexpr float kDegreesPerSegment = 5;
constexpr float kFullTurn = 360;

Vec2 Perpendicular(Vec2 direction) {
    return {-direction.y, direction.x};
}

Vec2 Direction(std::span<const Vec2> points, std::size_t segment) {
    return glm::normalize(points[segment + 1] - points[segment]);
}

}  // namespace

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    Polyline(std::array{from, to}, width, color);
}

void Painter::Arc(Vec2 center, float radius, float width, float startAngle, float sweep, Color color) {
    // Written as a negation so that a sweep that is not a number also ends here.
    if (!(std::abs(sweep) > 0)) return;
    if (std::abs(sweep) >= kFullTurn) {
        // The border lies inside the circle's edge, so half the width is added to centre the ring
        // on the radius.
        Circle(center, radius + width / 2, {0, 0, 0, 0}, color, width);
        return;
    }
    // A sweep of 90 degrees gives 18 segments and 19 points. Dividing by the rounded count makes
    // the last point land on the end angle.
    const float segments = std::ceil(std::abs(sweep) / kDegreesPerSegment);
    std::vector<Vec2> points;
    for (int i = 0; i <= static_cast<int>(segments); ++i) {
        const float angle = glm::radians(startAngle + sweep * i / segments);
        // Sine for x and cosine for y put 0 degrees at the top and 90 at the right.
        points.push_back(center + radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    Polyline(points, width, color);
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color) {
    std::vector<Vec2> pixels;
    for (const Vec2 point : points) {
        const Vec2 pixel = ToPixels(point);
        if (pixels.empty() || glm::distance(pixels.back(), pixel) > kShortestSegment) pixels.push_back(pixel);
    }
    // Points that all fall together leave a single one, and nothing is drawn.
    if (pixels.size() < 2 || state_.opacity <= 0) return;

    // A line thinner than a pixel is drawn one pixel wide and fainter.
    const float pixelWidth = width * state_.scale;
    color.a *= std::min(pixelWidth, 1.0f);
    const float radius = std::max(pixelWidth, 1.0f) / 2;
    const PaintVertex pen{.halfSize = Vec2(radius),
                          .radius = radius,
                          .softness = PaintVertex::kCurveSoftness,
                          .fill = Ink(color)};

    std::size_t start = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        // A cosine of 0.7 is a turn of about 45 degrees. At a sharper one the point ends one
        // stroke and starts the next, and their two round ends form the join.
        const bool goesOn = i + 1 < pixels.size() &&
                            glm::dot(Direction(pixels, i - 1), Direction(pixels, i)) > kSharpestMitre;
        if (goesOn) continue;
        Stroke(std::span(pixels).subspan(start, i - start + 1), pen);
        start = i;
    }
}

/// The pen is a disc. The stroke stretches its diameter along the points and keeps a half for either end.
void Painter::Stroke(std::span<const Vec2> pixels, const PaintVertex& pen) {
    using CrossSection = std::array<PaintVertex, 2>;
    // One pixel beyond the pen's edge leaves room for the fade.
    const float reach = pen.radius + 1;
    // The first local coordinate stays 0 along the body, so only the distance across counts there.
    // It grows to the full reach past either end, which brings out the half disc.
    const auto across = [&](Vec2 point, Vec2 normal, float pastEnd) {
        CrossSection section{pen, pen};
        section[0].position = point + normal * reach;
        section[0].local = {pastEnd, reach};
        section[1].position = point - normal * reach;
        section[1].local = {pastEnd, -reach};
        return section;
    };

    Vec2 direction = Direction(pixels, 0);
    CrossSection last = across(pixels.front() - direction * reach, Perpendicular(direction), reach);
    const auto continueTo = [&](const CrossSection& next) {
        PaintSolid({last[0], last[1], next[1], next[0]});
        last = next;
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Vec2 onward = i + 1 < pixels.size() ? Direction(pixels, i) : direction;
        // The sum of both directions, turned and divided by 1 + cosine, has length 1 on a straight
        // run and about 1.06 at a turn of 40 degrees, which keeps the stroke's width through the
        // bend. Polyline keeps the cosine above 0.7, so the divisor cannot come near zero.
        const Vec2 mitre = Perpendicular(direction + onward) / (1 + glm::dot(direction, onward));
        continueTo(across(pixels[i], mitre, 0));
        direction = onward;
    }
    continueTo(across(pixels.back() + direction * reach, Perpendicular(direction), reach));
}

void Painter::Area(std::span<const Vec2> points, float baseY, Color far, Color base) {
    float depth = 0;
    for (const Vec2 point : points) depth = std::max(depth, std::abs(point.y - baseY));
    // With no points, or all of them on the level, there is nothing to fill and no depth to divide
    // by.
    if (depth <= 0) return;

    const auto at = [&](Vec2 point) {
        return PaintVertex{.position = ToPixels(point),
                           .fill = Ink(Lerp(base, far, std::abs(point.y - baseY) / depth))};
    };
    const auto column = [&](Vec2 from, Vec2 to) {
        batch_->AddPlain({at(from), at(to), at({to.x, baseY}), at({from.x, baseY})}, state_.clip);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        if ((from.y < baseY) == (to.y < baseY)) {
            column(from, to);
        } else {
            // A segment that crosses the level is split there, or its quad would fold over itself.
            // From 2 above to 6 below, the crossing lies at -2 / -8, a quarter of the way.
            const Vec2 crossing = glm::mix(from, to, (baseY - from.y) / (to.y - from.y));
            column(from, crossing);
            column(crossing, to);
        }
    }
}

}  // namespace engine
