#pragma once

#include "engine/ui/Ui.h"
#include "screens/fleet/CardPicture.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// The card of one airplane, in the fleet list or in the market.
class ItemUIAirplane : public engine::Component {
public:
    /// The least width of a card in a grid.
    static constexpr float kWidth = 212;

    AirplanePtr airplane;
    bool isShop = false;

    ui::Ref<ui::Button> btn;
    ui::Ref<ui::Label> nameAirplane, level, lengthFly;
    ui::Ref<CardPicture> image;
    /// What is left of a build or a repair.
    ui::Ref<ui::Image> imageManufacture;
    ui::Ref<> topPanel, badge, imgInRoute, imgInLeasing, needRepaire, mustRepaire, repaireIcon, buildIcon;

    bool isEnter = false;
    bool isExit = false;
    float timer = 0;

    static ItemUIAirplane& Create(engine::Object& parent, AirplanePtr airplane, bool isShop);

    void Set(AirplanePtr shown, bool isOffer);
    /// Keeps up with the workshop and with the airplane panel. Its list calls it every frame.
    void Follow();
    void BtnOpen();

    void OnEnter();
    void OnExit();
    void OnPointerEnterDelegate() { OnEnter(); }
    void OnPointerExitDelegate() { OnExit(); }

private:
    void OnDisable() override { HideTip(); }

    ui::Node Layout();
    void ShowMarks();
    void HideTip();
    engine::Routine _ShowTip();

    engine::RoutineHandle tip_;
    bool tipIsShown_ = false;
};

using AirplaneCards = std::vector<engine::Handle<ItemUIAirplane>>;

/// Passes the pointer's coming and going from a card's picture on to the card.
class AirplaneButtonUITopPanel : public engine::Component {
public:
    engine::Handle<ItemUIAirplane> itemUI;

private:
    void Awake() override;
};

}  // namespace airline
