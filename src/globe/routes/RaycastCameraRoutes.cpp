/*
 * Makes routes out of drags in route mode. MakeRoad sets the airplane; FollowPointer then turns
 * the pointer's state into Press, Drag and Release, and PlaceRoute makes the same calls without a
 * pointer. Drag measures the arc and shows why the route would be refused, while Release finds the
 * target city and lets Connect decide again, either adding the airplane to an existing route or
 * creating one. A success leaves route mode, which clears `city` and `airplane`.
 */
#include "app/analytics/Achivement.h"
#include "app/analytics/MyAnalytics.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/platform/Input.h"
#include "globe/Presenter.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

/// Up to this many kilometres any airplane may cross water.
constexpr float kLongestCoastalHop = 2600;

struct FamousRoute {
    std::array<std::string_view, 2> codes;
    std::string_view achievement;
};

constexpr std::array kFamousRoutes{
    FamousRoute{{"JFK", "LAX"}, "route_ny_la"},
    FamousRoute{{"JFK", "LHR"}, "route_london_ny"},
    FamousRoute{{"SIN", "LAX"}, "route_singapore_la"},
};

void SendAchievements(const City& start, const City& end) {
    const std::array<std::string_view, 2> codes{start.airportCode, end.airportCode};
    for (const auto& [famous, id] : kFamousRoutes) {
        // The order of the codes does not matter: LAX to JFK earns the same as JFK to LAX.
        if (std::ranges::is_permutation(famous, codes)) Achivement::SendEvent(id, fmt::format("{}_stat", id));
    }
}

void Warn(std::string_view key) {
    ControlsPresenter::Current().PanelMessage(key, true);
}

}  // namespace

void RaycastCamera::MakeRoad(bool value, AirplanePtr placed) {
    // Also runs when the mode is switched on again for another airplane, so the old drag and its
    // warning go first.
    if (isMakeRoad) {
        DropLine();
        Warn("");
    }
    isMakeRoad = value;
    airplane = std::move(placed);
    if (value) return;
    projector->SetEnabled(false);
    ControlsPresenter::Current().ShowCreateRoad("");
}

bool RaycastCamera::PlaceRoute(AirplanePtr placed, City& from, const City& to) {
    MakeRoad(true, std::move(placed));
    Press(from);
    // Press leaves `city` empty when the airplane may not start there; then nothing is dragged and
    // the answer is false. Otherwise Drag puts the target's position in `lastPointHit`, where
    // Release looks for it.
    if (city) Drag(to.Position());
    const bool isPlaced = city && Release();
    MakeRoad(false, nullptr);
    return isPlaced;
}

void RaycastCamera::FollowPointer() {
    constexpr auto kButton = engine::MouseButton::Left;
    const auto& input = engine::Use<engine::Input>();
    if (const auto hit = CastPointer()) {
        // A city hidden by a button or a bar is out of reach: a click there is meant for the interface.
        City* hovered = city || !CheckUIRaycast::IsPointerOnInterface() ? hit->object->Find<City>() : nullptr;
        if (!city) Warn(hovered && CityMarker::Of(*hovered).IsShown() ? LockOf(*hovered) : "");
        if (hovered && input.WasPressed(kButton)) Press(*hovered);
        if (city && input.IsHeld(kButton)) Drag(hit->point);
    }
    // Stands outside the test for a hit, so a release beyond the globe's edge still ends the drag,
    // at the last point that was hit.
    if (city && input.WasReleased(kButton)) Release();
}

void RaycastCamera::Press(City& start) {
    // A panel that opened during the last drag may have swallowed its release.
    DropLine();
    if (!LockOf(start).empty()) return;
    city = start;
    drawingLine_ = NewLine(colorCreated);
    currentDistance = 0;

    projector->SetEnabled(true);
    projector->GetTransform().SetPosition(start.Position());
    projector->GetTransform().LookAt(sphere->GetTransform().Position());
    // An airplane without an entry leaves the ring at its former size, and the drag goes on.
    if (const DstDecal* ring = GetSizeDecal(airplane->obj->lengthFlightReal)) {
        projector->size = {ring->width, ring->width, ring->depth};
    } else {
        engine::log::Error("has not size for decal by distance: {}", airplane->obj->lengthFlightReal);
    }
    ControlsPresenter::Current().ShowCreateRoad(LocalizationManager::GetWord(text::kChooseDestination));
}

void RaycastCamera::Drag(engine::Vec3 point) {
    City* nearest = GetClosest(point, Hub().cities);
    if (nearest) nearest->Show(true);
    Stretch(point, true);
    lastPointHit = point;

    // These read what Stretch has just measured. The first reason wins, and a drag with none
    // clears the message.
    if (IsStoppedByOcean()) return Warn(text::kCannotCrossOcean);
    if (IsOutOfRange()) return Warn(text::kOutOfRange);
    Warn(nearest ? LockOf(*nearest) : "");
}

bool RaycastCamera::Release() {
    Warn("");
    City* target = GetClosest(lastPointHit, Hub().cities);
    const bool isOnTarget =
        target && city != target && glm::distance(target->Position(), lastPointHit) <= dstToConnect;
    // Connect comes last because it changes things. The range is that of the last Drag, so it runs
    // to the pointer, not to the city's own position.
    const bool isPlaced = isOnTarget && !IsOutOfRange() && Connect(*target);
    DropLine();
    return isPlaced;
}

bool RaycastCamera::Connect(City& target) {
    // A storm penalty at either end refuses the route. The target is looked at first, and at most
    // one panel opens.
    for (City* end : {&target, city.Get()}) {
        if (!end->saved.penalityHuricane) continue;
        ControlsPresenter::Current().OpenPenalty(*end);
        return false;
    }

    // The sea is sampled again up to the city itself, while `realDistance` is still the one from
    // the drag.
    const Arc arc = Sample(city->Position(), target.Position(), true);
    colorOcean = arc.oceanSamples;
    if (IsStoppedByOcean() || !LockOf(target).empty()) {
        engine::log::Info("ocean!!! or big airport or small class airport");
        return false;
    }

    if (LineRoad* existing = Hub().RoadBetween(*city, target)) {
        CreateAirplane(*existing);
        engine::log::Info("same road");
        MakeRoad(false, nullptr);
    } else {
        AddNewRoad(target, arc.Between(city->Position(), target.Position()));
    }
    return true;
}

void RaycastCamera::AddNewRoad(const City& target, std::span<const engine::Vec3> path) {
    LineRoad& road = Hub().CreateRoad(*city, target, path);
    SetColorLine(colorCreate, road.Owner().Get<engine::LineRenderer>());
    SendAchievements(*city, target);
    CreateAirplane(road);
    MyAnalytics::SendEvent("road", {{"departure_city", city->cityName},
                                    {"destination_city", target.cityName},
                                    {"distance", road.saved.distance},
                                    {"level", Hub().myLevel()}});
    // Clears `city` and `airplane`, so whatever reads them must come above.
    MakeRoad(false, nullptr);
    engine::log::Info("Connect! Make new road, start create matrix");
    Hub().RoadAdded(road);
}

void RaycastCamera::CreateAirplane(LineRoad& road) const {
    GameController::PutOnRoad(airplane, road, *city);
}

void RaycastCamera::SetPrice(const LineRoad& road) const {
    if (airplane->tempValues.tickets.empty()) City::TicketCreate(*airplane, road);
}

std::string_view RaycastCamera::LockOf(const City& place) const {
    // The level is tested first, so a city that fails both tests gives the level's text.
    if (Hub().myLevel() < place.level) return text::kCityNeedsLevel;
    if (place.saved.classFlightTake < airplane->obj->classFlight) return text::kRunwayTooSmall;
    return {};
}

bool RaycastCamera::IsStoppedByOcean() const {
    // A route of 2500 km passes whatever lies under it. At 3000 km, 2 of 5 samples over the sea
    // stop an airplane that cannot fly the ocean.
    return realDistance > kLongestCoastalHop && CrossesOcean(colorOcean) && !airplane->obj->canFlyOcean;
}

bool RaycastCamera::IsOutOfRange() const {
    // This compares globe units, not the kilometres used for the sea.
    return currentDistance > airplane->obj->lengthFlight();
}

}  // namespace airline
