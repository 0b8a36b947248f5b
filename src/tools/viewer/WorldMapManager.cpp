/*
 * Holds the viewer's current layer, the hovered and selected countries, and the data read for
 * them. Each frame Update takes the layer keys, then casts a ray from the pointer to find the
 * hovered country, and with the left button held also selects it and moves the marker.
 * SetCurrentState swaps the materials of the globe and the countries and then tells its listeners.
 * When loading, CollectCountries has to run before the methods that fill the countries in.
 */
#include "tools/viewer/WorldMapManager.h"

#include "engine/io/Text.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

using engine::Vec3;

constexpr float kPointerReach = 1000;

/// Fully saturated, of any hue, and at least half as bright as can be.
engine::Color RandomVividColor() {
    const float hue = engine::Random::Value();
    // The three offsets set red, green and blue a third of the colour wheel apart: a hue of 0
    // gives (1, 0, 0), and 0.5 gives (0, 1, 1).
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 color = pure * engine::Random::Range(0.5f, 1.0f);
    return {color.r, color.g, color.b};
}

}  // namespace

void WorldMapManager::Awake() {
    if (instance) {
        SetEnabled(false);
        return Owner().Destroy();
    }
    instance = this;
}

void WorldMapManager::ShowMap(bool isShown) {
    // This affects drawing alone; FollowPointer casts its ray against all layers, so hidden
    // countries can still be hovered and selected.
    engine::Camera::Main()->cullingMask = isShown ? engine::kAllLayers : ~engine::MaskOf(kWaterLayer);
}

void WorldMapManager::SetCurrentState(State state) {
    for (const auto& country : countries) country->meshRenderer->material = CountryMaterial(state);
    // In the order of State; the political layer uses the Earth's ground too.
    const std::array ground{&Earth, &Earth, &Population, &Science, &Transport, &Disaster, &Climat};
    EarthRenderer->material = *ground.at(static_cast<std::size_t>(state));
    Clouds->SetActive(state == State::Earth);
    Glow->SetActive(state == State::Earth);
    ShowMap(state != State::Earth);
    // Is stored before the event, because listeners read it back through CurrentState.
    state_ = state;
    EventChangeState.Emit();
}

void WorldMapManager::SetCurrentSelectedCountry(CountryPicker* country) {
    // A fresh material removes the stripes from the old selection before the new one gets them.
    // Null just clears the selection.
    if (selected_) selected_->meshRenderer->material = CountryMaterial(state_);
    selected_ = country;
    if (selected_) selected_->meshRenderer->material.stripes = 1;
}

void WorldMapManager::Update() {
    for (int state = 0; state < kStates; ++state) {
        // Counts on the function keys having consecutive values, so that F1 gives state 0 and F7
        // state 6.
        const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::F1) + state);
        if (engine::Use<engine::Input>().WasPressed(key)) SetCurrentState(static_cast<State>(state));
    }
    FollowPointer();
}

void WorldMapManager::FollowPointer() {
    const auto& input = engine::Use<engine::Input>();
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(input.MousePosition());
    const auto hit = engine::Use<engine::Physics>().Raycast(ray, engine::kAllLayers, kPointerReach);
    // First, or a tap would select the country that the pointer was on a frame ago.
    Hover(hit);
    // Held rather than pressed, so the marker follows a drag.
    if (!hit || !input.IsHeld(engine::MouseButton::Left)) return;
    // Over the sea this is null, which drops the selection while the marker still moves.
    SetCurrentSelectedCountry(CurrentHoveredCountry.Get());
    SelectedEarthUVCoord = HoveredEarthUVCoord;
    MoveMarker(hit->point);
}

void WorldMapManager::Hover(const std::optional<engine::RaycastHit>& hit) {
    if (CurrentHoveredCountry) CurrentHoveredCountry->SetHovered(false);
    CurrentHoveredCountry = nullptr;
    if (!hit) return;
    const auto found =
        std::ranges::find(countries, hit->object, [](const auto& country) { return &country->Owner(); });
    // The ground is hit as well but is no country, and then HoveredEarthUVCoord keeps its last
    // value.
    if (found == countries.end()) return;
    CurrentHoveredCountry = *found;
    CurrentHoveredCountry->SetHovered(true);
    HoveredEarthUVCoord = hit->textureCoord;
}

void WorldMapManager::MoveMarker(Vec3 point) const {
    // The marker has to hang below the spinning object to turn along with the globe.
    if (!UnitPoint->FindInParents<UnitEarth>()) {
        engine::Object* planet = nullptr;
        engine::Use<engine::Scenes>().ActiveRoot().ForEach<UnitEarth>(
            [&planet](UnitEarth& unit) { planet = &unit.Owner(); });
        if (planet) UnitPoint->SetParent(*planet);
    }
    // Sets a world position, so it comes after any change of parent.
    UnitPoint->transform.SetPosition(point);
}

void WorldMapManager::CollectCountries() {
    countries.clear();
    Owner().ForEach<CountryPicker>([this](CountryPicker& country) { countries.emplace_back(country); });
}

void WorldMapManager::ColorCountries() const {
    for (const auto& country : countries) country->ColorCountry = RandomVividColor();
}

void WorldMapManager::ReadNames() const {
    constexpr std::size_t kCodeColumn = 11;
    constexpr std::size_t kNameColumn = 25;
    for (const std::string_view piece : engine::Split(CountryNamesJSONFile, "}")) {
        // Guards the subtraction below: for a piece of 25 characters, 25 - 25 - 1 would wrap round
        // to a huge unsigned length.
        if (piece.size() <= kNameColumn) continue;
        for (const auto& country : countries) {
            if (country->Owner().name != piece.substr(kCodeColumn, 2)) continue;
            // The text isn't parsed as JSON but cut at fixed columns, so a change in its spacing
            // or keys would break this. The last character of the piece is left out.
            country->Name = piece.substr(kNameColumn, piece.size() - kNameColumn - 1);
            // Selecting a country and changing the layer both use this renderer, so names have to
            // be read before either.
            country->meshRenderer = country->Owner().Get<engine::MeshRenderer>();
        }
    }
}

void WorldMapManager::ReadPopulationAndWealth() const {
    constexpr std::size_t kWealthField = 2;
    constexpr std::size_t kPopulationField = 3;
    std::map<std::string, std::vector<std::string_view>> rows;
    for (const std::string_view line : engine::Split(CountryPopulationJSonFile, "\n")) {
        const auto fields = engine::Split(line, "\t");
        // The fields are views into the file's text, which must stay unchanged while the rows are
        // in use. Short lines are skipped, and a later row of the same name replaces the earlier
        // one.
        if (fields.size() > kPopulationField) rows[engine::ToLower(engine::Trim(fields[0]))] = fields;
    }
    for (const auto& country : countries) {
        const auto row = rows.find(engine::ToLower(country->Name));
        if (row == rows.end()) continue;
        // A number that can't be read counts as 0, and a country without a row keeps the values it
        // had.
        country->Population = engine::ParseNumber<float>(row->second[kPopulationField]).value_or(0);
        country->Wealth = engine::ParseNumber<float>(row->second[kWealthField]).value_or(0);
    }
}

// Takes the seconds of the frame as degrees, so the globe turns one degree a second about its own
// back axis. Normalizing keeps rounding errors from building up over many small turns.
void UnitEarth::Update() {
    engine::Quat& rotation = GetTransform().localRotation;
    rotation =
        glm::normalize(rotation * glm::angleAxis(glm::radians(engine::Time::Delta()), -engine::kForward));
}

}  // namespace airline
