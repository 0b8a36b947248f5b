/*
 * Plots each category as a line over a value grid and reports the point nearest to the pointer.
 * MakePlot settles the value range, the grid step and the room for labels, and Plot::Map turns
 * values into canvas positions from them. Update and Paint each build a plot of their own, so
 * hover hits match the drawn points because both go through these two methods. Update stores the
 * hovered point, and Paint draws a ring there.
 */
#include "engine/ui/widgets/LineGraph.h"

#include "engine/render/text/TextLayout.h"

namespace ui {
namespace {

constexpr float kLineWidth = 2;
constexpr float kDotRadius = 3.5f;
constexpr float kHoverReach = 14;
constexpr float kLabelGap = 8;
constexpr double kGridLines = 4;

std::shared_ptr<const engine::TextLayout> AxisText(const std::string& text) {
    return engine::TextLayout::Create(text, {.size = 11, .lineHeight = 16, .tabularFigures = true});
}

/// The least of 1, 2 and 5 times a power of ten that is at least `step`.
double RoundStep(double step) {
    // The step must be above zero for the logarithm; MakePlot passes at least 1. For 32.5 the unit
    // is 10, and 32.5 is over 2 units but within 5, so the result is 50.
    const double unit = std::pow(10.0, std::floor(std::log10(step)));
    return unit * (step <= unit ? 1 : step <= 2 * unit ? 2 : step <= 5 * unit ? 5 : 10);
}

}  // namespace

LineGraph::LineGraph() {
    onEnter.Connect([this] { hoveredPoint_.reset(); });
}

// Appending a new category can move the whole vector, so a reference returned earlier must not be
// kept across a call that adds one.
LineGraph::Category& LineGraph::GetCategory(const std::string& name) {
    const auto found =
        std::find_if(categories_.begin(), categories_.end(), [&](auto& each) { return each.name == name; });
    return found != categories_.end() ? *found : categories_.emplace_back(Category{name});
}

Vec2 LineGraph::Plot::Map(Point point) const {
    // The clamp pins a point outside the view to its edge. MakePlot keeps high above low on both
    // axes, so the division has a divisor.
    return rect.min + Vec2(glm::clamp((point - low) / (high - low), 0.0, 1.0)) * rect.Size();
}

LineGraph::Plot LineGraph::MakePlot(const Rect& rect) const {
    // These starting bounds give a graph without points a range of its own, and keep zero in view.
    Plot plot{rect.Grown(-kLabelGap), {0, 0}, {1, kGridLines}};
    for (const Category& category : categories_) {
        for (const Point point : category.points) {
            plot.low = glm::min(plot.low, point);
            plot.high = glm::max(plot.high, point);
        }
    }
    if (verticalView && verticalView->size >= 1) {
        plot.low.y = verticalView->origin;
        // Points above a fixed view stretch it upwards, while those below its origin are left for
        // Map to clamp.
        plot.high.y = std::max(verticalView->origin + verticalView->size, plot.high.y);
    }
    // For values from 0 to 130 a quarter is 32.5, the step becomes 50 and the top is raised to
    // 150, so both ends fall on grid lines.
    plot.gridStep = RoundStep(std::max((plot.high.y - plot.low.y) / kGridLines, 1.0));
    plot.low.y = std::floor(plot.low.y / plot.gridStep) * plot.gridStep;
    plot.high.y = std::ceil(plot.high.y / plot.gridStep) * plot.gridStep;

    if (formatValue) {
        plot.rect.min.x += std::max(AxisText(formatValue(plot.low.y))->Size().x,
                                    AxisText(formatValue(plot.high.y))->Size().x);
    }
    if (formatDate) plot.rect.min.y += 2 * kLabelGap;
    return plot;
}

void LineGraph::Update() {
    if (!IsHovered() && !hoveredPoint_) return;
    const Plot plot = MakePlot(CanvasRect());
    // With a reach of 0 no distance is small enough, so once the pointer has left, the search
    // fails and nothingHovered is emitted a single time.
    float nearest = IsHovered() ? kHoverReach : 0;
    const Category* found = nullptr;
    std::size_t index = 0;
    for (const Category& category : categories_) {
        for (std::size_t i = 0; i < category.points.size(); ++i) {
            const float distance = glm::distance(plot.Map(category.points[i]), Pointer());
            if (distance >= nearest) continue;
            nearest = distance;
            found = &category;
            index = i;
        }
    }
    if (found) {
        hoveredPoint_ = found->points[index];
        pointHovered.Emit(found->name, static_cast<int>(index));
    } else if (std::exchange(hoveredPoint_, std::nullopt)) {
        nothingHovered.Emit();
    }
}

void LineGraph::PaintAxes(engine::Painter& painter, const Plot& plot) const {
    // Lines are counted in whole numbers, since adding up a fractional step could lose the top
    // line to rounding.
    for (long line = 0; line <= std::lround((plot.high.y - plot.low.y) / plot.gridStep); ++line) {
        const double value = plot.low.y + static_cast<double>(line) * plot.gridStep;
        const Vec2 left = plot.Map({plot.low.x, value});
        painter.Fill({left, {plot.rect.max.x, left.y + 1}}, color::kTrack);
        if (!formatValue) continue;
        const auto text = AxisText(formatValue(value));
        painter.Text(*text, left - Vec2(text->Size().x + kLabelGap, text->Size().y / 2), color::kSecondary);
    }
    float takenUpTo = 0;
    for (int x = 0; formatDate && x <= plot.high.x; ++x) {
        const auto text = AxisText(formatDate(x));
        Vec2 corner = plot.Map({x, plot.low.y}) - Vec2(text->Size().x / 2, text->Size().y + kLabelGap / 2);
        // A label near the right end is shifted left to stay within the widget; if it then runs
        // into the previous one, it is skipped.
        corner.x = std::min(corner.x, plot.rect.max.x + kLabelGap - text->Size().x);
        if (text->Text().empty() || corner.x < takenUpTo) continue;
        painter.Text(*text, corner, color::kSecondary);
        takenUpTo = corner.x + text->Size().x + kLabelGap;
    }
}

void LineGraph::Paint(engine::Painter& painter, const Rect& rect, Color /*color*/) {
    const Plot plot = MakePlot(rect);
    PaintAxes(painter, plot);
    for (const auto& [name, look, points] : categories_) {
        if (points.empty()) continue;
        std::vector<Vec2> line;
        line.reserve(points.size());
        for (const Point point : points) line.push_back(plot.Map(point));
        // A single point has no line or area and shows as a dot alone.
        if (line.size() > 1) {
            if (look.shadesArea)
                painter.Area(line, plot.Map({0, 0}).y, look.color.WithAlpha(0.22f), look.color.WithAlpha(0));
            painter.Polyline(line, kLineWidth, look.color);
        }
        painter.Circle(line.back(), kDotRadius, look.color);
    }
    if (hoveredPoint_)
        painter.Circle(plot.Map(*hoveredPoint_), kDotRadius + 2, color::kPanel, color::kText, 2);
}

}  // namespace ui
