/*
 * Fills the labels each frame from what WorldMapManager says is under the pointer. The country's
 * lines come from its CountryPicker, while the others sample the layers' textures at the hovered
 * coordinates. Over the sea the country is null, but the coordinates stay those of the last
 * country hovered, and so do the layers' values.
 */
#include "tools/viewer/WindowLayerInfo.h"

#include "engine/math/Checked.h"
#include "engine/render/image/Bitmap.h"
#include "tools/viewer/WorldMapManager.h"

namespace airline {
namespace {

constexpr auto kNoValue = "N/A";
// Indexes the labels and, from kScience on, also WorldLayersTextures, so both lists have to keep
// this order.
enum Line : std::size_t { kName, kPopulation, kWealth, kScience, kTransport, kDisaster, kClimate };

engine::Color Texel(const engine::Bitmap& texture, engine::Vec2 uv) {
    const engine::Vec2 place = uv * engine::Vec2(texture.Width(), texture.Height());
    return texture.GetPixel(engine::RoundToEven(place.x), engine::RoundToEven(place.y));
}

}  // namespace

int WindowLayerInfo::Percentage(const engine::Bitmap& texture, engine::Vec2 uv) {
    // A red of 0.42 reads as 42.
    return engine::RoundToEven(Texel(texture, uv).r * 100);
}

int WindowLayerInfo::Zone(const engine::Bitmap& texture, engine::Vec2 uv,
                          const std::vector<engine::Color>& colors) {
    // Alpha is dropped, so the distance is between red, green and blue.
    const engine::Vec3 texel = Texel(texture, uv).ToVec4();
    // With no colours this is the end iterator, which is compared but not read.
    const auto nearest = std::ranges::min_element(
        colors, {}, [texel](engine::Color color) { return engine::SquaredDistance(color.ToVec4(), texel); });
    return colors.empty() ? -1 : static_cast<int>(nearest - colors.begin());
}

void WindowLayerInfo::Awake() {
    instance = this;
    // The countries must have been collected and given their wealth by now.
    for (const auto& each : WorldMapManager::instance->countries)
        maxWealth = std::max(maxWealth, each->Wealth);
}

void WindowLayerInfo::Update() {
    const WorldMapManager& map = *WorldMapManager::instance;
    country = map.CurrentHoveredCountry;
    uvCoords = map.HoveredEarthUVCoord;
    layersText.at(kName)->SetText(country ? country->Name : "No Country");
    layersText.at(kPopulation)->SetText(country ? fmt::format("{}K", country->Population) : kNoValue);
    layersText.at(kWealth)->SetText(country ? fmt::format("{}$", country->Wealth) : kNoValue);
    for (const Line line : {kScience, kTransport, kDisaster})
        layersText.at(line)->SetText(
            fmt::format("{}%", Percentage(*map.WorldLayersTextures.at(line), uvCoords)));
    const int zone = Zone(*map.WorldLayersTextures.at(kClimate), uvCoords, map.ClimatZonesColors);
    layersText.at(kClimate)->SetText(zone < 0 ? kNoValue
                                              : map.ClimatZonesNames.at(static_cast<std::size_t>(zone)));
}

}  // namespace airline
