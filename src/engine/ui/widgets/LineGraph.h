#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Named series of points drawn as lines over a value axis.
class LineGraph : public Element {
public:
    using Point = glm::dvec2;

    struct Look {
        Color color = color::kText;
        bool shadesArea = false;
    };

    struct Category {
        std::string name;
        Look look;
        std::vector<Point> points;
    };

    struct View {
        double origin = 0;
        double size = 1;
    };

    LineGraph();

    /// Without one, the view holds every point and zero.
    std::optional<View> verticalView;
    std::function<std::string(double value)> formatValue;
    /// The text under a whole x; empty for none.
    std::function<std::string(int x)> formatDate;
    engine::Signal<const std::string& /*category*/, int /*index*/> pointHovered;
    engine::Signal<> nothingHovered;

    /// Adds the category when it is new.
    Category& GetCategory(const std::string& name);
    void ClearCategory(const std::string& name) { GetCategory(name).points.clear(); }
    void AddPoint(const std::string& name, double x, double y) {
        GetCategory(name).points.emplace_back(x, y);
    }

private:
    /// The part of the rectangle that the lines are drawn in, and the values at its edges.
    struct Plot {
        Rect rect;
        Point low;
        Point high;
        double gridStep = 1;

        Vec2 Map(Point point) const;
    };

    void Update() override;
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;
    Plot MakePlot(const Rect& rect) const;
    void PaintAxes(engine::Painter& painter, const Plot& plot) const;

    std::vector<Category> categories_;
    std::optional<Point> hoveredPoint_;
};

}  // namespace ui
