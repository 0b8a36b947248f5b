/*
 * Turns a continent, a city's level or a model's name into a colour, a radius or a picture, and
 * fits objects with renderers in the globe's style. Nothing is kept between calls.
 */
#include "globe/view/Looks.h"

#include "app/Continents.h"
#include "globe/Layers.h"

namespace airline::look {
namespace {

constexpr std::array kCityRadii{3.0f, 4.0f, 5.0f, 6.5f, 8.0f};
/// The flying models are drawn to one scale, at this many of their pixels to a point, so that each keeps the
/// size of its model.
constexpr float kShapePixelsPerPoint = 4;

constexpr auto kShadow = engine::Color::Hex(0x04101E, 0.32f);
constexpr engine::Vec2 kShadowOffset{2, -4};

}  // namespace

engine::Color ContinentColor(std::string_view continent) {
    // An unknown name leaves the search at the end, so the index equals the size and the highlight
    // colour is returned.
    const std::size_t index = std::ranges::find(kContinents, continent) - kContinents.begin();
    return index < kContinents.size() ? kContinentColors.at(index) : kHighlight;
}

float CityRadius(int level) {
    // Levels beyond the table share its last radius: level 7 becomes index 4, which is 8 points.
    return kCityRadii.at(std::min<std::size_t>(level, kCityRadii.size() - 1));
}

engine::LineRenderer& AddRouteLine(engine::Object& object) {
    auto& line = object.Add<engine::LineRenderer>();
    line.sortingOrder = order::kRoutes;
    line.SetColor(kRoute);
    line.width = 1.7f;
    line.casingColor = kInk.WithAlpha(0.3f);
    line.casingWidth = 3.6f;
    return line;
}

engine::Sprite AirplaneShape(std::string_view model) {
    return engine::Sprite::File(fmt::format("art/shapes/{}.svg", model));
}

void AddAirplaneShape(engine::Object& object, engine::Object& heading, engine::Sprite shape,
                      engine::Color color) {
    const auto addLayer = [&](int sortingOrder, engine::Color tint, engine::Vec2 offset) {
        auto& layer = object.Add<engine::SpriteRenderer>();
        layer.sprite = shape;
        // A picture 200 pixels wide is drawn 50 points wide.
        layer.size = shape.NaturalSize() / kShapePixelsPerPoint;
        layer.heading = heading;
        layer.sortingOrder = sortingOrder;
        layer.color = tint;
        layer.offset = offset;
    };
    // The shadow is the same picture, tinted and shifted, in a sorting order of its own.
    addLayer(order::kAirplaneShadows, kShadow, kShadowOffset);
    addLayer(order::kAirplanes, color, {});
}

}  // namespace airline::look
