/*
 * Builds a globe, a camera and a fixed set of routes for the menu, some of them with an airplane.
 * Lines and airplanes take their positions from the same PointOf, so an airplane stays on its
 * line. Each Shuttle advances its own airplane with unscaled time, while Framing recomputes the
 * camera every frame from the screen's size.
 */
#include "globe/view/MenuBackdrop.h"

#include <optional>
#include <string_view>

#include "engine/render/paint/Painter.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Time.h"
#include "globe/Layers.h"
#include "globe/earth/Earth.h"
#include "globe/view/Looks.h"

namespace airline {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Latitude and longitude.
constexpr Vec2 kLookAt{18, -7};
constexpr Vec2 kNewYork{40.6f, -73.8f};
constexpr Vec2 kLondon{51.5f, -0.5f};
constexpr Vec2 kLisbon{38.8f, -9.1f};
constexpr Vec2 kReykjavik{64, -22.6f};
constexpr Vec2 kParis{49, 2.6f};
constexpr Vec2 kMadrid{40.5f, -3.6f};
constexpr Vec2 kRome{41.8f, 12.3f};
constexpr Vec2 kStockholm{59.6f, 17.9f};
constexpr Vec2 kCairo{30.1f, 31.4f};
constexpr Vec2 kDubai{25.3f, 55.4f};
constexpr Vec2 kDakar{14.7f, -17.1f};
constexpr Vec2 kLagos{6.6f, 3.3f};
constexpr Vec2 kNairobi{-1.3f, 36.9f};
constexpr Vec2 kSaoPaulo{-23.4f, -46.5f};

struct Service {
    Vec2 from;
    Vec2 to;
    /// The flying model, when an airplane flies the route.
    std::optional<std::string_view> model;
    /// The share of the way that its airplane has flown when the menu opens.
    float start = 0;
};

constexpr std::array kServices{
    Service{kNewYork, kLondon, "wide_body", 0.42f},
    Service{kLisbon, kNewYork, "wide_body", 0.5f},
    Service{kReykjavik, kLondon, "rear_jet", 0.3f},
    Service{kLondon, kDubai, "jumbo", 0.3f},
    Service{kParis, kLagos, "wide_body", 0.6f},
    Service{kDakar, kMadrid, "narrow_body", 0.45f},
    Service{kRome, kCairo, "rear_jet", 0.5f},
    Service{kLisbon, kSaoPaulo, "wide_body", 0.4f},
    Service{kLisbon, kLondon},
    Service{kMadrid, kRome},
    Service{kRome, kStockholm},
    Service{kDakar, kLagos},
    Service{kCairo, kNairobi},
};

/// On the screen, in points: the earth's radius, and its middle from the bottom right corner.
constexpr float kEarthRadius = 470;
constexpr Vec2 kEarthCenter{-295, 160};
constexpr float kCameraDistance = 50;

constexpr int kLinePoints = 49;
/// How high a route climbs for each unit of its length.
constexpr float kClimb = 0.07f;
constexpr float kAirplaneSpeed = 0.45f;

Vec3 Ground(Vec2 place) {
    return engine::PointOnSphere(place.x, place.y, Earth::kRadius);
}

float Length(const Service& service) {
    // The straight distance through the globe, not the way over the ground. It sets both the climb
    // and the pace of a route.
    return glm::distance(Ground(service.from), Ground(service.to));
}

Vec3 PointOf(const Service& service, float share) {
    // Mixing walks the straight line between the ends, and normalizing pushes the point out to the
    // sphere. The ends must not lie exactly opposite each other, since the middle would then be a
    // zero vector without a direction.
    const Vec3 direction = glm::normalize(glm::mix(Ground(service.from), Ground(service.to), share));
    // The sine is 0 at both ends and 1 in the middle, so a route of length 4 starts on the ground
    // and rises to 0.28 above it.
    return direction * (Earth::kRadius + std::sin(share * glm::pi<float>()) * kClimb * Length(service));
}

/// Flies its service there and back for ever.
class Shuttle : public engine::Component {
public:
    explicit Shuttle(const Service& service) : service_(service), trips_(service.start) {}

protected:
    void Update() override {
        constexpr float kGlance = 0.01f;
        constexpr float kTakeOff = 0.06f;
        // Counts one-way trips: 0 to 1 is the way out, 1 to 2 the way back, and then it wraps.
        // Dividing by the length gives long and short routes the same speed; a length of 4.5 takes
        // ten seconds.
        trips_ = std::fmod(trips_ + engine::Time::UnscaledDelta() * kAirplaneSpeed / Length(service_), 2.0f);
        // Folds the count into a share of the way: 0.25 stays 0.25, while 1.25 becomes 0.75, a
        // quarter of the way back.
        const float share = 1 - std::abs(1 - trips_);
        GetTransform().localPosition = PointOf(service_, share);
        // Faces a point slightly ahead, which lies towards the start of the route on the way back.
        GetTransform().LookAt(PointOf(service_, share + (trips_ < 1 ? kGlance : -kGlance)));
        // It turns round out of sight, on the ground.
        GetTransform().localScale = Vec3(glm::smoothstep(0.0f, kTakeOff, std::min(share, 1 - share)));
    }

private:
    Service service_;
    float trips_;
};

/// The glowing dots at the ends of the routes.
class Lights : public engine::Drawable {
public:
    void Draw(const engine::WorldCanvas& canvas) override {
        const float point = canvas.view.PixelsPerPoint();
        for (const Service& service : kServices) {
            for (const Vec3 city : {Ground(service.from), Ground(service.to)}) {
                // Projected positions are in pixels, so the radii are scaled from points. A city
                // is drawn once for each service that it ends, so the faint halos of a busy one
                // add up.
                canvas.painter.Circle(canvas.view.Project(city), 7.5f * point, look::kRoute.WithAlpha(0.14f));
                canvas.painter.Circle(canvas.view.Project(city), 3.2f * point, engine::Color::Hex(0xFFF6DC));
            }
        }
    }
};

/// Keeps the earth in its corner on a screen of any shape.
class Framing : public engine::Component {
protected:
    void Update() override {
        auto& camera = Owner().Get<engine::Camera>();
        const Vec2 halfScreen = camera.GetView().ScreenSize() / camera.GetView().PixelsPerPoint() / 2.0f;
        const float unitsPerPoint = Earth::kRadius / kEarthRadius;
        // Converts the offset from the corner into one from the middle of the screen. On a screen
        // of 800 by 600 points this gives 105 to the right and 140 down.
        const Vec2 center = kEarthCenter + Vec2(halfScreen.x, -halfScreen.y);
        // Half the screen's height in world units, which keeps the earth at the same radius in
        // points on every screen.
        camera.orthographicSize = halfScreen.y * unitsPerPoint;
        // The camera moves opposite to the wanted offset, along its own axes, and back from the
        // globe. Its rotation stays as AddMenuBackdrop set it.
        GetTransform().localPosition =
            GetTransform().localRotation * Vec3(-center * unitsPerPoint, -kCameraDistance);
    }
};

void AddService(engine::Object& route, const Service& service) {
    auto& line = look::AddRouteLine(route);
    // The shares run from exactly 0 to exactly 1, so the line touches both cities.
    for (int i = 0; i < kLinePoints; ++i)
        line.positions.push_back(PointOf(service, static_cast<float>(i) / (kLinePoints - 1)));
    if (!service.model) return;

    engine::Object& airplane = route.AddChild("Airplane");
    airplane.Add<Shuttle>(service);
    // The airplane is its own heading, because Shuttle turns that very object.
    look::AddAirplaneShape(airplane, airplane, look::AirplaneShape(*service.model), engine::kWhite);
}

}  // namespace

void AddMenuBackdrop(engine::Object& scene) {
    engine::Object& camera = scene.AddChild("Camera");
    // Looks from above the chosen place towards the globe's middle. Framing builds on this
    // rotation.
    camera.transform.localRotation = engine::LookRotation(-Ground(kLookAt));
    Earth::AddCamera(camera, Earth::kRadius);
    camera.Add<Framing>();

    engine::Object& globe = scene.AddChild("Globe");
    auto& earth = globe.Add<Earth>();
    earth.nightShade = 0.9f;
    earth.light = {-0.5f, 0.6f, 0.62f};
    globe.Add<Lights>().sortingOrder = order::kCities;
    for (const Service& service : kServices) AddService(globe.AddChild("Route"), service);
}

}  // namespace airline
