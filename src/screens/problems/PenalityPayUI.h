#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class City;
class GameUI;
struct ScreenLayers;

/// Asks for the penalty that a city, abandoned after a storm, wants before it takes a route again.
class PenalityPayUI : public engine::Component {
public:
    static inline engine::Handle<PenalityPayUI> instance;

    ui::Ref<> panel;
    ui::Ref<ui::Label> text;
    /// Has the focus at first.
    ui::Ref<ui::Button> selectable;
    engine::Handle<City> city;

    void Open(City& asking);
    void BtnPay() const;

private:
    void Awake() override { instance = this; }
};

void BuildPenalty(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
