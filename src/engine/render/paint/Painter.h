#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/image/Sprite.h"

namespace engine {

class PaintBatch;
class PictureCache;
class TextLayout;
struct PaintVertex;
struct Pixel;

/// A filled rectangle with round corners and a border that lies inside its edge.
struct BoxStyle {
    Color fill{0, 0, 0, 0};
    float radius = 0;
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
};

struct ShadowStyle {
    Color color{0, 0, 0, 0};
    float blur = 0;
    Vec2 offset{};
};

struct SpriteStyle {
    /// How a picture meets a rectangle of another shape.
    enum class Fit { Stretch, Contain, Cover };

    Color tint{1, 1, 1, 1};
    float radius = 0;
    Fit fit = Fit::Stretch;
    /// Degrees, anticlockwise about the centre.
    float rotation = 0;
};

/// A rim around letters that keeps them legible on a map.
struct TextOutline {
    Color color{0, 0, 0, 0};
    float width = 0;
};

/// Draws flat shapes, pictures and text in the order given, in a few large batches. Coordinates count from
/// the bottom left corner of the screen, y up, in screen pixels until a scale is pushed. Boxes and text are
/// snapped to whole pixels, so they stay sharp at any scale. It needs a current OpenGL context.
class Painter {
public:
    Painter();
    ~Painter();

    /// Starts on a target of this size, with `scale` target pixels to each screen pixel.
    void Begin(int width, int height, float scale = 1);
    /// Hands everything painted so far to OpenGL.
    void Flush();

    /// Each of these holds, on top of those before it, until its Pop().
    /// A new unit of length: pictures are rasterised anew to suit it.
    void PushScale(float scale);
    /// Draws a point p at `offset` + p * `scale`. Pictures are stretched, so it is cheap to animate.
    void PushTransform(Vec2 offset, float scale = 1);
    void PushClip(const Rect& rect);
    void PushOpacity(float opacity);
    void Pop();
    void PopAll();

    /// Target pixels to one unit at present.
    float PixelsPerUnit() const { return state_.scale; }
    /// False when the rectangle lies wholly outside the clip, or the opacity is nil.
    bool IsVisible(const Rect& rect) const;

    void Fill(const Rect& rect, Color color, float radius = 0);
    void Box(const Rect& rect, const BoxStyle& style);
    /// The shadow around an opaque box that is drawn next; what the box will hide is left out.
    void Shadow(const Rect& box, float radius, const ShadowStyle& style);

    void Circle(Vec2 center, float radius, Color fill, Color border = {0, 0, 0, 0}, float borderWidth = 0);
    /// A stroke with round ends along a circle, in degrees clockwise from the top.
    void Arc(Vec2 center, float radius, float width, float startAngle, float sweep, Color color);
    /// Has round ends and joins.
    void Polyline(std::span<const Vec2> points, float width, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Fills between a polyline that runs left to right and the level `baseY`, as under a chart's curve,
    /// fading from `far` at the point farthest from that level to `base` on it.
    void Area(std::span<const Vec2> points, float baseY, Color far, Color base);

    void Image(Sprite sprite, const Rect& rect, const SpriteStyle& style = {});
    /// `origin` is the bottom left corner of the text's box; see TextLayout::OriginIn.
    void Text(const TextLayout& text, Vec2 origin, Color color, const TextOutline& outline = {});

private:
    struct Shape;
    struct State {
        Vec2 offset{};
        float scale = 1;
        float pictureScale = 1;
        float opacity = 1;
        /// In target pixels.
        Rect clip;
    };

    Vec2 ToPixels(Vec2 point) const { return state_.offset + point * state_.scale; }
    Rect SnapToPixels(const Rect& rect) const;
    Pixel Ink(Color color) const;
    State& Push();

    Shape MakeShape(const Rect& pixels, float radius, Color fill) const;
    void Paint(const Shape& shape);
    void PaintAround(const Shape& shape, const Rect& hole);
    void PaintSolid(const std::array<PaintVertex, 4>& quad);
    void Stroke(std::span<const Vec2> pixels, const PaintVertex& pen);
    void Glyphs(const TextLayout& text, Vec2 origin, Color color, float outlineWidth);

    std::unique_ptr<PaintBatch> batch_;
    std::unique_ptr<PictureCache> pictures_;
    State state_;
    std::vector<State> saved_;
};

}  // namespace engine
