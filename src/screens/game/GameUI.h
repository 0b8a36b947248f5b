#pragma once

#include <array>

#include "engine/ui/Ui.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;
class HoverCards;
class PauseMenu;
class RaycastCamera;

/// The panels of the rail, from the top.
enum class MainPanel { Company, MyAirplanes, Routes, Market, Cities, Banks, Problems };

/// The hub of the game screen. It knows what is open, and offers the panels what they need of each other; the
/// work itself is done by the panels' own components.
class GameUI : public engine::Component {
public:
    static constexpr std::size_t kMainPanelCount = 7;

    struct MainPanelHooks {
        ui::Ref<> panel;
        ui::Action open;
        ui::Action close;
    };

    static inline engine::Handle<GameUI> instance;

    engine::Handle<RaycastCamera> raycastCamera;
    engine::Handle<HoverCards> hoverCards;
    engine::Handle<PauseMenu> pauseMenu;

    ui::Ref<ui::Label> textMyMoney;
    /// Shown while a save is being uploaded.
    ui::Ref<> loading;
    /// Darkens the globe behind the panels of the rail.
    ui::Ref<> scrim;
    std::array<ui::Ref<ui::Button>, kMainPanelCount> railButtons;
    ui::Ref<> badgeNewAirplanes, badgeProblems;
    ui::Ref<> panelAirplane, panelCity;
    /// Where the focus goes when the game has been lost.
    ui::Ref<ui::Selectable> selectBtnLoseMenu;

    /// What the two panels showed last.
    AirplanePtr currentAirplane;
    engine::Handle<City> currentCity;
    /// The city panel's way back.
    std::vector<engine::Handle<City>> lastCity;

    void SetMainPanel(MainPanel which, MainPanelHooks hooks) {
        mainPanels_.at(Index(which)) = std::move(hooks);
    }
    /// Any other panel that keeps the pointer and the camera off the globe while it is open.
    void CountAsPanel(ui::Ref<> panel) { otherPanels_.push_back(std::move(panel)); }

    bool IsOpen(MainPanel which) const;
    bool IsOpenAnyPanel() const;
    ui::Button& RailButton(MainPanel which) const { return *railButtons.at(Index(which)); }
    /// Opens it in place of whatever else is open.
    void OpenMainPanel(MainPanel which);
    void CloseMainPanel(MainPanel which) const;
    void CloseMainPanels() const;
    /// Closes those and every panel of details, which leaves the globe in full view.
    void ClearScreen();
    /// From a clear screen it opens every panel of the rail; otherwise it closes them, and one level of
    /// details.
    void KeyboardControl();

    static void UpdateMyMoney();
    static void PlaySound();

    // Hover cards and messages. A null subject or an empty text hides each.
    void OpenSmallPanelCity(City* city) const;
    void PanelMessage(std::string_view text, bool localization) const;
    void ClosePanelMessage() const { PanelMessage("", true); }
    void ShowCreateRoad(std::string_view value) const;

    // Pausing and saving.
    void Pause(bool value) const;
    /// Whether the save was accepted.
    bool BtnSave(bool showPanel) const;
    void BtnToMenu() const;
    void OpenLosePanel();

    // Airplanes.
    void OpenPanelAirplane(const AirplanePtr& airplane, bool isShop);
    void ShopAirplanes(bool value);
    void BtnCloseCreateRoad();
    void CloseTicket();
    void CloseChart();

    // Cities and routes.
    void OpenPanelCity(City& city, bool startUpdate);
    void ClosePanelCity();
    void BtnCityShow(City& city);
    void CloseTerminal();
    void CloseCityDerections();

    /// Follows a link of a label: "city_7" or "airplane_512".
    void OpenLink(std::string_view linkId);
    /// Gives a label's links the hand cursor, and has a click follow them.
    static void FollowLinks(ui::Label& label);

private:
    static std::size_t Index(MainPanel which) { return static_cast<std::size_t>(which); }

    void Awake() override { instance = this; }
    void Start() override;
    void LateUpdate() override;
    void GoBack();
    void CloseDetails();

    // Each closes one level of its own panels.
    void CloseRouteDetails();
    void CloseAirplaneDetails();
    void CloseCityDetails();
    /// Closes the airplane panel, the city panel and the details of a route, whatever they show.
    void HideAirplanePanel();
    void HideCityAndRouteDetails();

    std::array<MainPanelHooks, kMainPanelCount> mainPanels_;
    std::vector<ui::Ref<>> otherPanels_;
};

}  // namespace airline
