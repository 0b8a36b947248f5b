#pragma once

#include <string_view>

#include "engine/core/Handle.h"

namespace airline {

class City;

/// What the globe's controls ask of the game screen. With no screen connected nothing is open and nothing is
/// shown. Main thread only.
class ControlsPresenter {
public:
    virtual ~ControlsPresenter() = default;

    static ControlsPresenter& Current();
    /// It stays connected until `owner` is destroyed.
    static void Connect(ControlsPresenter& presenter, const engine::Tracked& owner);

    virtual bool IsOpenAnyPanel() const { return false; }
    virtual bool IsPauseOpen() const { return false; }
    virtual bool IsTutorialOpen() const { return false; }

    /// The tooltip: a text key when `localization` is set, else the text itself. An empty one hides it.
    virtual void PanelMessage(std::string_view /*text*/, bool /*localization*/) {}
    /// The banner of route mode. An empty text hides it.
    virtual void ShowCreateRoad(std::string_view /*text*/) {}
    /// The measuring tape's read-out. An empty distance, with no cities, hides it.
    virtual void OpenRoulete(std::string_view /*distance*/, City* /*from*/, City* /*to*/) {}

    /// The hover card of a city; null hides it.
    virtual void OpenSmallPanelCity(City* /*city*/) {}
    virtual void OpenPanelCity(City& /*city*/) {}
    /// Closes the list of routes if it is open.
    virtual void CloseRoutes() {}
    /// Asks for the penalty that a city wants paid before it takes a route again.
    virtual void OpenPenalty(City& /*city*/) {}
};

}  // namespace airline
