#pragma once

#include "engine/ui/widgets/Label.h"
#include "tools/viewer/CountryPicker.h"

namespace airline {

/// The read-out of the country under the pointer, and of each layer at that spot.
class WindowLayerInfo : public engine::Component {
public:
    static inline engine::Handle<WindowLayerInfo> instance;

    /// Name, population, wealth, science, transport, disaster and climate.
    std::vector<engine::Handle<ui::Label>> layersText;
    engine::Handle<CountryPicker> country;
    engine::Vec2 uvCoords{0};
    float maxWealth = 0;

    /// Of the red channel.
    static int Percentage(const engine::Bitmap& texture, engine::Vec2 uv);
    /// The index of the colour nearest to the texel, or -1 when there are none.
    static int Zone(const engine::Bitmap& texture, engine::Vec2 uv, const std::vector<engine::Color>& colors);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace airline
