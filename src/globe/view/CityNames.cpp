/*
 * Writes the names of cities beside their markers without letting them overlap. LabelsIn keeps the
 * last arrangement together with its view, and calls Arrange again when the view differs or when
 * LateUpdate or ReadNames has reset `arrangedFor_`. Arrange reserves room for the visible markers
 * and ranks the cities worth naming; Place then tries four sides for each, and a name that finds
 * no room is left out.
 */
#include "globe/view/CityNames.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/text/TextLayout.h"
#include "globe/view/CityMarker.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

using engine::Rect;
using engine::Vec2;

/// Right, left, below, above.
constexpr std::array<Vec2, 4> kSides{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
// Both parts are larger than kLabelGap. Were they smaller, a name grown by that gap would overlap
// the room of its own marker.
constexpr Vec2 kMarkerGap{4, 1.5f};
constexpr float kLabelGap = 1;
/// By level: the widest view, as an orthographic size, that names a city with no route.
constexpr std::array kWidestView{12.0f, 14.0f, 18.0f, 24.0f};
/// A marker that has begun to fade has no name.
constexpr float kLeastOpacity = 0.99f;
constexpr engine::TextOutline kOutline{engine::Color::Hex(0x0A1C2A, 0.78f), 1.5f};

engine::TextStyle StyleOf(int level) {
    const float size = level > 3 ? 14 : 12;
    return {.size = size,
            .lineHeight = size + 2,
            .weight = level > 2 ? engine::TextStyle::kBold : engine::TextStyle::kSemibold,
            .richText = false};
}

Vec2 PlaceOf(const City& city, const engine::View& view) {
    return Vec2(view.Project(city.Position())) / view.PixelsPerPoint();
}

}  // namespace

void CityNames::Start() {
    for (const auto& city : Hub().cities) entries_.push_back({city, CityMarker::Of(*city)});
    LocalizationManager::languageChanged.Connect(*this, [this] { ReadNames(); });
    ReadNames();
}

// Follows a change of the game's language, by signal, or of the cities' own language setting,
// which LateUpdate watches. The layouts hold the old names, so they go too; Place makes them again
// when needed.
void CityNames::ReadNames() {
    cityLanguage_ = PlayerSave::GetInt(setting::kCityLanguage);
    for (Entry& entry : entries_) {
        entry.name = entry.city->cityNameLang();
        entry.text = nullptr;
    }
    arrangedFor_.reset();
}

void CityNames::LateUpdate() {
    if (cityLanguage_ != PlayerSave::GetInt(setting::kCityLanguage)) ReadNames();
    for (Entry& entry : entries_) {
        const bool isShown = entry.marker->IsShown();
        const bool isServed = !entry.city->saved.citiConnections.empty();
        if (isShown != entry.isShown || isServed != entry.isServed) arrangedFor_.reset();
        entry.isShown = isShown;
        entry.isServed = isServed;
    }
}

const std::vector<CityNames::Label>& CityNames::LabelsIn(const engine::View& view) {
    // The exchange stores the new view and gives the old one to compare. After a reset there is
    // none, so it differs from any view.
    if (std::exchange(arrangedFor_, view) != view) Arrange(view);
    return labels_;
}

void CityNames::Arrange(const engine::View& view) {
    const Rect screen({0, 0}, view.ScreenSize() / view.PixelsPerPoint());
    std::vector<Rect> taken;
    std::vector<Entry*> named;
    for (Entry& entry : entries_) {
        const float opacity = entry.marker->Opacity(view);
        const Vec2 place = PlaceOf(*entry.city, view);
        if (opacity <= 0 || !screen.Contains(place)) continue;
        // Markers without a name take room too, and all of this is done before the first name is
        // placed.
        taken.push_back(Rect(place, place).Grown(entry.marker->Radius() * view.MarkerScale()));

        // A level 1 city without a route is named at an orthographic size of 13 but not at 15. One
        // with a route is named at any size.
        const float widest = kWidestView.at(std::min<std::size_t>(entry.city->level, kWidestView.size() - 1));
        if (opacity >= kLeastOpacity && (entry.isServed || view.GetLens().orthographicSize <= widest))
            named.push_back(&entry);
    }

    // Served cities choose first, then higher levels. The stable sort keeps equals in the order of
    // the entries, so the outcome does not waver between views.
    std::ranges::stable_sort(named, std::greater(), [](const Entry* entry) {
        return std::pair(entry->isServed, entry->city->level);
    });
    labels_.clear();
    for (Entry* entry : named) Place(*entry, view, taken);
}

void CityNames::Place(Entry& entry, const engine::View& view, std::vector<Rect>& taken) {
    if (!entry.text) entry.text = engine::TextLayout::Create(entry.name, StyleOf(entry.city->level));
    const Vec2 size = entry.text->Size();
    // A name of 40 by 14 beside a marker of radius 10 gives (20 + 10 + 4, 7 + 10 + 1.5) = (34,
    // 18.5) from centre to centre.
    const Vec2 reach = size / 2.0f + entry.marker->Radius() * view.MarkerScale() + kMarkerGap;
    const Vec2 place = PlaceOf(*entry.city, view);
    for (std::size_t attempt = 0; attempt < kSides.size(); ++attempt) {
        // Starts with the side used last, so a name stays put while that side is free: from 2 the
        // order is 2, 3, 0, 1.
        const std::size_t side = (entry.side + attempt) % kSides.size();
        const Rect box = Rect::Around(place + kSides.at(side) * reach, size);
        const Rect room = box.Grown(kLabelGap);
        if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(room); })) continue;
        entry.side = side;
        taken.push_back(room);
        labels_.push_back({entry.city.Get(), entry.text, box});
        return;
    }
}

void CityNames::Draw(const engine::WorldCanvas& canvas) {
    canvas.painter.PushScale(canvas.view.PixelsPerPoint());
    for (const Label& label : LabelsIn(canvas.view))
        canvas.painter.Text(*label.text, label.box.min, engine::kWhite, kOutline);
    canvas.painter.Pop();
}

}  // namespace airline
