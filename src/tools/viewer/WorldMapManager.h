#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Physics.h"
#include "tools/viewer/CountryPicker.h"

namespace airline {

/// The viewer's globe: which layer it shows, and which countries are hovered and selected.
class WorldMapManager : public engine::Component {
public:
    enum class State { Earth, Politic, Population, Science, Transport, Disaster, Climat };
    static constexpr int kStates = 7;

    /// The layer of the map, which the plain earth view hides.
    static constexpr int kWaterLayer = 4;

    static inline engine::Handle<WorldMapManager> instance;
    static inline engine::Signal<> EventChangeState;

    engine::Handle<engine::MeshRenderer> EarthRenderer;
    engine::Handle<engine::Object> Clouds;
    engine::Handle<engine::Object> Glow;
    std::vector<engine::Handle<CountryPicker>> countries;
    engine::Material Earth, Population, Science, Transport, Disaster, Climat;
    /// Both by state.
    std::vector<std::shared_ptr<const engine::Bitmap>> WorldLayersTextures;
    std::vector<engine::Material> EarthMaterialsByTypeOnCountries;
    std::vector<engine::Color> ClimatZonesColors;
    std::vector<std::string> ClimatZonesNames;
    /// The contents of the two files.
    std::string CountryNamesJSONFile;
    std::string CountryPopulationJSonFile;
    /// The marker, which goes where the globe is pressed.
    engine::Handle<engine::Object> UnitPoint;

    engine::Handle<CountryPicker> CurrentHoveredCountry;
    engine::Vec2 HoveredEarthUVCoord{0};
    engine::Vec2 SelectedEarthUVCoord{0};

    State CurrentState() const { return state_; }
    void SetCurrentState(State state);
    CountryPicker* CurrentSelectedCountry() const { return selected_.Get(); }
    void SetCurrentSelectedCountry(CountryPicker* country);

    // For preparing the scene, in this order. The countries are those below its object.
    void CollectCountries();
    void ColorCountries() const;
    void ReadNames() const;
    void ReadPopulationAndWealth() const;

protected:
    void Awake() override;
    void Start() override { ShowMap(false); }
    void Update() override;

private:
    static void ShowMap(bool isShown);
    const engine::Material& CountryMaterial(State state) const {
        return EarthMaterialsByTypeOnCountries.at(static_cast<std::size_t>(state));
    }
    void FollowPointer();
    void Hover(const std::optional<engine::RaycastHit>& hit);
    void MoveMarker(engine::Vec3 point) const;

    State state_ = State::Earth;
    engine::Handle<CountryPicker> selected_;
};

/// The planet that the marker stands on. It turns about its back axis, a degree in a second of game time.
class UnitEarth : public engine::Component {
protected:
    void Update() override;
};

}  // namespace airline
