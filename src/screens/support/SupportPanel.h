#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "screens/common/Links.h"

namespace airline {

class City;
class FilterDropdown;
class GameUI;
struct ScreenLayers;

/// The city panel's block for its support contract, and the box in which one is chosen and signed.
class SupportPanel : public engine::Component {
public:
    static inline engine::Handle<SupportPanel> instance;

    ui::Ref<ui::Button> btnSupport, btnTakeSupport;
    /// Takes the place of the button once the city has signed.
    ui::Ref<> blockContract;
    /// What is left of the term.
    ui::Ref<ui::Image> img;
    ui::Ref<ui::Label> textCity;

    ui::Ref<> panelSupport, noteNoRoute;
    engine::Handle<FilterDropdown> sumDropdown, cityDropdown;
    ui::Ref<ui::Label> textSum;

    /// For the city panel to place.
    static ui::Node Block();

    void Open(City& city);
    void BtnSupport();
    void TakeSupport();
    void BtnCloseSupport() const;
    void UpdateSum() const;
    int GetIdOfLink() const { return IdOfLink(textCity->LinkUnderPointer()); }

private:
    void Update() override;

    void ListSums();
    void ListPartners() const;
};

/// Before the city panel.
void BuildSupport(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
