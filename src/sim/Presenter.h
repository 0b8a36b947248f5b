#pragma once

#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/threads/Routine.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;
class LineRoad;

namespace ObjectInScene {
class Airplane;
}

/// Makes the newest object of a derived class the current one for as long as it lives. With none, a plain
/// `Interface` stands in, so the rules run just the same with no screen.
template <class Interface>
class CurrentWhileAlive {
public:
    CurrentWhileAlive(const CurrentWhileAlive&) = delete;
    CurrentWhileAlive& operator=(const CurrentWhileAlive&) = delete;

    static Interface& Current() {
        static Interface standIn;
        return current_ ? *current_ : standIn;
    }

protected:
    CurrentWhileAlive() = default;
    virtual ~CurrentWhileAlive() {
        if (current_ == self_) current_ = nullptr;
    }

    void MakeCurrent() { current_ = self_ = static_cast<Interface*>(this); }

private:
    static inline Interface* current_ = nullptr;
    Interface* self_ = nullptr;
};

/// A message for the notification feed. It closes by itself.
struct Notice {
    std::string text;
    engine::Sprite sprite;
    float timeToClose = 20;
    /// The airplane that its link opens.
    AirplanePtr airplane;
};

/// What the rules ask of the game screen. Main thread only.
class Presenter : public CurrentWhileAlive<Presenter> {
public:
    /// To be called after every change of the balance. An override calls this one too: it refreshes the
    /// company.
    virtual void UpdateMyMoney();
    virtual void Post(const Notice& /*notice*/) {}
    /// Fills the airplane panel again, when it is open and shows this airplane.
    virtual void RefreshAirplanePanel(const AirplanePtr& /*airplane*/) {}
    virtual void FullTerminal(City& /*city*/) {}
    virtual void RemovePanelFullTerminal(City& /*city*/) {}
    virtual void RouteDeleted() {}
    virtual void CreateOpenCalculateUI() {}
    /// The load's last step: opens each list unseen, so that its rows are there when the player asks.
    virtual engine::Routine PrebuildLists() { co_return; }
};

/// What the rules ask of the globe's picture. Main thread only.
class GlobePresenter : public CurrentWhileAlive<GlobePresenter> {
public:
    /// Lays the route's line along its saved path, in the normal colour.
    virtual void DrawRoad(LineRoad& /*road*/) {}
    virtual void ColorRoad(LineRoad& /*road*/, bool /*active*/) {}
    virtual void ShowRoad(LineRoad& /*road*/, bool /*shown*/) {}
};

/// The save keys of the map's filters, which hold 1 for what is hidden.
std::string CityLevelToggleKey(int level);
std::string AirplaneClassToggleKey(int airplaneClass);

}  // namespace airline
