/*
 * Puts together the viewer's scene: the camera, the map's data, a spinning globe and the panels.
 * LoadLayers comes before AddPlanet, which gives the ground the Earth material, and AddMap then
 * makes one object for each country and lets WorldMapManager gather and fill them. The globe is
 * built of nested spheres round the origin, which is also the point that the camera circles.
 */
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/world/SpriteRenderer.h"
#include "tools/geo/GeoData.h"
#include "tools/launcher/Stage.h"
#include "tools/launcher/ToolScenes.h"
#include "tools/viewer/CameraControllerInSpace.h"
#include "tools/viewer/ViewerLayout.h"
#include "tools/viewer/WorldMapManager.h"

namespace airline {
namespace {

using engine::Object;
using engine::Paths;

// The ground. A country's triangle stays above it while its corners lie within about 4.4 degrees
// of its middle, as 20.06 × cos 4.4° is still just over 20.
constexpr float kRadius = 20;
/// A country's flat triangles must not sag into the ground.
constexpr float kCountryRadius = 20.06f;
constexpr float kCloudRadius = 20.2f;
constexpr float kCameraDistance = 62;
constexpr float kShading = 0.55f;

// Sorting orders, from back to front. The glow's balls are larger than the ground, so they have to
// come before it to leave no more than a halo round its edge.
enum Order : int { kGlow, kGround, kCountries, kBorders, kClouds, kMarker };

struct CountryShape {
    std::string code;
    /// Longitude and latitude.
    std::vector<std::array<float, 2>> points;
    // Indices into points, since AddCountry makes one vertex of each point and keeps their order.
    std::vector<std::uint32_t> triangles;

    // The strings are the keys in the JSON file and have to match it.
    void Fields(auto& field) {
        field("code", code);
        field("points", points);
        field("triangles", triangles);
    }
};

struct ClimateZone {
    std::string name;
    std::uint32_t rgb = 0;

    void Fields(auto& field) {
        field("name", name);
        field("rgb", rgb);
    }
};

engine::Material Textured(const char* file) {
    return {.mainTexture = std::make_shared<engine::Bitmap>(engine::Bitmap::Load(Paths::GameData(file))),
            .shading = kShading};
}

void LoadLayers(WorldMapManager& map) {
    map.Earth = Textured("globe/surface.jpg");
    map.Population = Textured("tools/population.png");
    map.Science = Textured("tools/science.png");
    map.Transport = Textured("tools/transport.png");
    map.Disaster = Textured("tools/disaster.png");
    map.Climat = Textured("tools/climate.png");
    // One texture for each state, with Earth twice because the political layer lies on the same
    // ground. WindowLayerInfo also indexes this list with the numbers of its own lines, so science
    // must stay at 3 and climate at 6.
    for (const auto* layer :
         {&map.Earth, &map.Earth, &map.Population, &map.Science, &map.Transport, &map.Disaster, &map.Climat})
        map.WorldLayersTextures.push_back(layer->mainTexture);

    // Only the political layer colours the countries; on the others just the selection's stripes show.
    map.EarthMaterialsByTypeOnCountries.assign(WorldMapManager::kStates, {.color = engine::kClear});
    // White leaves the hue to the vertex colours that CountryPicker paints.
    map.EarthMaterialsByTypeOnCountries[static_cast<std::size_t>(WorldMapManager::State::Politic)] = {
        .color = engine::kWhite.WithAlpha(0.6f), .shading = kShading};

    // Names and colours are pushed in pairs, because the index of the nearest colour is used to
    // look up the name.
    for (const auto& [name, rgb] :
         engine::ReadJsonFile<std::vector<ClimateZone>>(Paths::GameData("tools/zones.json"))) {
        map.ClimatZonesNames.push_back(name);
        map.ClimatZonesColors.push_back(engine::Color::Hex(rgb));
    }
}

void AddCountry(Object& country, const CountryShape& shape) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->triangles = shape.triangles;
    for (const auto& [longitude, latitude] : shape.points) {
        // On a sphere round the origin the unit vector to a point is also its normal, so the
        // vertex is that vector made longer.
        mesh->normals.push_back(engine::PointOnSphere(latitude, longitude, 1));
        mesh->vertices.push_back(mesh->normals.back() * kCountryRadius);
        // Spreads longitudes from -180 to 180 and latitudes from -90 to 90 over 0 to 1: longitude
        // 12.5 and latitude 42 give about 0.535 and 0.733. The pointer's hit returns these
        // coordinates, and the layers' textures are read with them.
        mesh->uv.emplace_back(longitude / 360 + 0.5f, latitude / 180 + 0.5f);
    }
    // The camera leaves this layer out while the plain Earth is shown, but the pointer's ray still
    // hits it.
    country.layer = WorldMapManager::kWaterLayer;
    country.Add<engine::MeshCollider>().SetMesh(mesh);
    stage::AddMesh(country, mesh, {.color = engine::kClear}).sortingOrder = kCountries;
    country.Add<CountryPicker>();
}

void AddMap(Object& parent, WorldMapManager& map) {
    for (const CountryShape& shape :
         engine::ReadJsonFile<std::vector<CountryShape>>(Paths::GameData("tools/meshes.json")))
        AddCountry(parent.AddChild(shape.code), shape);
    map.CountryNamesJSONFile = engine::ReadFile(Paths::GameData("tools/names.json"));
    map.CountryPopulationJSonFile = engine::ReadFile(Paths::GameData("tools/figures.tsv"));
    // The order matters: the countries must exist before they are collected, and the figures are
    // matched by the names that ReadNames fills in.
    map.CollectCountries();
    map.ColorCountries();
    map.ReadNames();
    map.ReadPopulationAndWealth();

    constexpr engine::Color kBorder = ui::color::kText.WithAlpha(0.4f);
    parent.layer = WorldMapManager::kWaterLayer;
    GeoData borders;
    borders.radius = kCountryRadius;
    borders.geoData = engine::ReadJsonFile<Geodata>(Paths::GameData("tools/outlines.json"));
    borders.AddOutlines(parent, {.startColor = kBorder, .endColor = kBorder}, kBorders);
}

void AddPlanet(Object& planet, WorldMapManager& map) {
    map.EarthRenderer = stage::AddBall(planet, kRadius, map.Earth);
    map.EarthRenderer->sortingOrder = kGround;
    // Stops the pointer's ray at the sea, so that it can't reach a country on the far side.
    planet.Add<engine::SphereCollider>().radius = kRadius;

    engine::Material clouds = Textured("tools/clouds.png");
    clouds.color.a = 0.8f;
    map.Clouds = planet.AddChild("Clouds");
    stage::AddBall(*map.Clouds, kCloudRadius, clouds).sortingOrder = kClouds;
    map.Glow = planet.AddChild("Glow");
    // The balls overlap, so the halo fades outwards, from four layers near the ground to a single
    // one at its rim.
    for (const float height : {0.15f, 0.3f, 0.5f, 0.75f})
        stage::AddBall(map.Glow->AddChild(), kRadius + height,
                       {.color = ui::color::kTraffic.WithAlpha(0.04f)})
            .sortingOrder = kGlow;

    map.UnitPoint = planet.AddChild("Marker");
    map.UnitPoint->transform.localPosition = engine::PointOnSphere(42, 12.5f, kCountryRadius);
    auto& marker = map.UnitPoint->Add<engine::SpriteRenderer>();
    marker.sprite = engine::Sprite::Icon("place");
    marker.color = ui::color::kAccent;
    marker.size = engine::Vec2(32);
    marker.offset = {0, 13};
    marker.sortingOrder = kMarker;
}

void AddCamera(Object& scene) {
    engine::Camera& camera = stage::AddCamera(scene, -engine::kForward * kCameraDistance);
    camera.occluder = engine::Sphere{.radius = kRadius};

    Object& nozzle = camera.Owner().AddChild("Fly effect");
    // The streaks start 8 ahead of the camera and fly towards it at 14 for half a second, so they
    // end 1 in front of it.
    nozzle.transform.localPosition = engine::kForward * 8.0f;
    auto& streaks = nozzle.Add<engine::ParticleEffect>();
    streaks.lifetime = 0.5f;
    streaks.radius = 4;
    streaks.velocity = engine::kForward * -14.0f;
    streaks.color = engine::kWhite.WithAlpha(0.7f);
    streaks.sortingOrder = kMarker;

    auto& controller = camera.Owner().Add<CameraControllerInSpace>();
    // The controller's Awake uses the effect without a check, so this has to be set before Awake
    // runs.
    controller.FlyToEffect = streaks;
    // Orbit holds this spot in view until the right button is first pressed.
    controller.TargetObjectTransform = scene.AddChild("First view");
    controller.TargetObjectTransform->transform.localPosition = engine::PointOnSphere(28, 25, kRadius);
}

}  // namespace

void BuildViewerScene(Object& root) {
    AddCamera(root);
    auto& map = root.Add<WorldMapManager>();
    LoadLayers(map);

    // The spinning object's back axis points south, so the planet on it turns eastwards.
    Object& spin = root.AddChild("Spin");
    spin.transform.localRotation = engine::LookRotation(engine::kUp);
    spin.Add<UnitEarth>();
    Object& planet = spin.AddChild("Planet");
    // Sets the world rotation, which undoes the tilt of the parent and keeps the poles upright.
    planet.transform.SetRotation(engine::kNoRotation);
    AddPlanet(planet, map);
    AddMap(planet.AddChild("Map"), map);
    AddViewerScreen(root);
}

}  // namespace airline
