/*
 * Draws a city on the globe and sets how easily it is picked. AddTo hangs the marker, its icon and
 * a collider on the city's object. LateUpdate then eases the icon's scale and copies the weather
 * and recovery, and Draw paints from those copies: the disc first, then the recovery ring and the
 * badges around it. The icon's active state says whether the city is shown, and its scale drives
 * the highlight.
 */
#include "globe/view/CityMarker.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/Time.h"
#include "globe/Layers.h"
#include "globe/view/Looks.h"
#include "sim/city/City.h"

namespace airline {
namespace {

using engine::Vec2;

constexpr float kOutline = 1.75f;
/// By level: the radii of the dark centre, and of the white core in it.
constexpr std::array<Vec2, 5> kCentres{{{0, 0}, {0, 0}, {1.8f, 0}, {3.4f, 1.6f}, {5.2f, 3.2f}}};
constexpr float kRingGap = 5;
constexpr float kRingWidth = 2;
constexpr float kBadgeRadius = 8;
constexpr float kBadgeSpread = 0.9f;
constexpr float kBadgeIcon = 12;
constexpr auto kRecovery = engine::Color::Hex(0xFF9A45);

constexpr float kColliderRadius = 0.05f;

}  // namespace

CityMarker& CityMarker::AddTo(City& city) {
    engine::Object& object = city.Owner();
    object.layer = layer::kCity;
    auto& collider = object.Add<engine::SphereCollider>();
    collider.radius = kColliderRadius;

    auto& marker = object.Add<CityMarker>();
    marker.sortingOrder = order::kCities;
    marker.icon = object.AddChild("Icon");
    marker.city_ = city;
    marker.collider_ = collider;
    return marker;
}

CityMarker& CityMarker::Of(const City& city) {
    return city.Owner().Get<CityMarker>();
}

float CityMarker::Radius() const {
    return look::CityRadius(city_->level) + kOutline;
}

float CityMarker::Opacity(const engine::View& view) const {
    // CityNames asks this too, so a hidden city loses its name along with its disc.
    return IsShown() ? view.MarkerOpacity(city_->Position()) : 0;
}

void CityMarker::LateUpdate() {
    engine::Vec3& scale = icon->transform.localScale;
    // Each frame closes part of the gap: from 1 towards 1.3 in a frame of 0.02 s, 0.02 * 14 = 0.28
    // of 0.3 gives 1.084.
    scale =
        engine::Vec3(engine::Lerp(scale.x, city_->isShow ? maxScale : 1, engine::Time::Delta() * speedScale));
    // A hidden city must not take the pointer from its neighbours.
    collider_->pickRadius = IsShown() ? look::kPickRadius : 0;
    isWindy_ = city_->saved.isWind;
    isSnowy_ = city_->saved.isSnow;
    recoveryLeft_ = city_->IsRecovering() ? engine::Clamp01(city_->fillRestoreHuricane()) : 0;
}

void CityMarker::Draw(const engine::WorldCanvas& canvas) {
    const float opacity = Opacity(canvas.view);
    if (opacity <= 0) return;
    // Project gives pixels, but under PushScale the painter takes points.
    const Vec2 center = Vec2(canvas.view.Project(city_->Position())) / canvas.view.PixelsPerPoint();
    engine::Painter& painter = canvas.painter;
    painter.PushScale(canvas.view.PixelsPerPoint());
    painter.PushOpacity(opacity);
    painter.PushTransform(center, canvas.view.MarkerScale());
    // The test is in the marker's own space, so it follows the pushes. The pops stay outside it,
    // or a marker off the screen would leave the painter shifted for the next.
    if (painter.IsVisible(engine::Rect().Grown(look::kPickRadius))) {
        DrawDisc(painter, icon->transform.localScale.x);
        DrawConditions(painter);
    }
    painter.Pop();
    painter.Pop();
    painter.Pop();
}

void CityMarker::DrawDisc(engine::Painter& painter, float scale) const {
    painter.Circle({}, Radius() * scale, look::ContinentColor(city_->nameIcon), look::kInk, kOutline * scale);
    const Vec2 centre = kCentres.at(std::min<std::size_t>(city_->level, kCentres.size() - 1)) * scale;
    if (centre.x > 0) painter.Circle({}, centre.x, look::kInk);
    if (centre.y > 0) painter.Circle({}, centre.y, engine::kWhite);

    constexpr float kFaintest = 0.02f;
    // A scale of 1.15 is half of the way to 1.3 and gives an alpha of 0.5. `maxScale` must differ
    // from 1, which would make the divisor 0.
    if (const float highlight = (scale - 1) / (maxScale - 1); highlight > kFaintest) {
        painter.Circle({}, Radius() * scale + kRingGap, engine::kClear, look::kHighlight.WithAlpha(highlight),
                       kRingWidth);
    }
}

void CityMarker::DrawConditions(engine::Painter& painter) const {
    if (recoveryLeft_ > 0) {
        painter.Circle({}, Radius() + kRingGap, engine::kClear, look::kInk.WithAlpha(0.6f), kRingGap);
        // A value of 0.25 sweeps 90 degrees. The ring uses the radius at rest, so it does not grow
        // with the highlight.
        painter.Arc({}, Radius() + kRingGap / 2, kRingWidth, 0, 360 * recoveryLeft_, kRecovery);
    }

    const auto badge = [&](std::string_view name, float side) {
        // For a radius of 10 this is (10 + 8) * 0.9 = 16.2 points along both axes. Wind and snow
        // take opposite sides, so both can show.
        const Vec2 place = Vec2(side, 1) * (Radius() + kBadgeRadius) * kBadgeSpread;
        painter.Circle(place, kBadgeRadius, look::kInk.WithAlpha(0.85f));
        painter.Image(engine::Sprite::Icon(name), engine::Rect::Around(place, Vec2(kBadgeIcon)),
                      {.tint = look::kHighlight});
    };
    if (isWindy_) badge("air", -1);
    if (isSnowy_) badge("ac_unit", 1);
}

}  // namespace airline
