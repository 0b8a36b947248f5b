#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/world/Drawable.h"

namespace airline {

class City;

/// A city on the globe: a disc in its continent's colour that grows with its level, with its weather and its
/// recovery from a storm beside it. It also makes the city easy to pick.
class CityMarker : public engine::Drawable {
public:
    /// The city is on the map while this object is active.
    engine::Handle<engine::Object> icon;
    /// The icon's scale while the city is highlighted, and how fast it gets there.
    float maxScale = 1.3f;
    float speedScale = 14;

    static CityMarker& AddTo(City& city);
    static CityMarker& Of(const City& city);

    bool IsShown() const { return icon->IsActive(); }
    void Show(bool shown) const { icon->SetActive(shown); }
    /// In points, with the outline and at rest.
    float Radius() const;
    float Opacity(const engine::View& view) const;

    void Draw(const engine::WorldCanvas& canvas) override;

private:
    void LateUpdate() override;
    void DrawDisc(engine::Painter& painter, float scale) const;
    void DrawConditions(engine::Painter& painter) const;

    engine::Handle<City> city_;
    engine::Handle<engine::Collider> collider_;
    // Copied under the world lock, for the drawing.
    bool isWindy_ = false;
    bool isSnowy_ = false;
    float recoveryLeft_ = 0;
};

}  // namespace airline
