#pragma once

#include "screens/game/ScreenLayers.h"

namespace airline {

class GameUI;

/// What is always on the screen: the date and the speed, the measuring button, and the map's filters.
class Hud : public engine::Component {
public:
    ui::Ref<ui::Label> textDate;
    /// Shows a speed that none of the buttons stands for.
    ui::Ref<ui::Label> textSpeed;
    std::vector<ui::Ref<ui::Button>> speedButtons;
    ui::Ref<ui::Button> btnMeasure;
    /// One for each city level and each airplane class; it is dimmed while those are hidden.
    std::vector<ui::Ref<ui::Button>> togglesLevel, togglesAircraft;
    /// The buttons along the bottom, which make way for the panels.
    ui::Ref<> mapTools;

    void ClickMeasure() const;
    void OnToogle(int value) const;
    void OnToogleAircraft(int value) const;

private:
    void Start() override { StartRoutine(_RestoreFilters()); }
    void LateUpdate() override;
    engine::Routine _RestoreFilters();
    void ShowCities(int level, bool shown) const;
    void ShowAirplanes(int airplaneClass, bool shown) const;
};

/// Makes the game screen's canvas with its layers, and all that is always on it.
ScreenLayers BuildHud(GameUI& screen);

}  // namespace airline
