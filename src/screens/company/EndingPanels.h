#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class GameUI;
struct ScreenLayers;

/// The warning of debt, and the two ways in which a game is decided.
class EndingPanels : public engine::Component {
public:
    static inline engine::Handle<EndingPanels> instance;

    ui::Ref<> panelBankruptcyWarning, panelLoseGame, panelWin;
    /// Takes over the report's balance and accounts when the game is lost.
    ui::Ref<> parentLose;
    ui::Ref<ui::Button> btnPlayOn;

    /// A lost game cannot be clicked away.
    static void BtnLoseGame() {}

private:
    void Awake() override { instance = this; }
    void Start() override;

    void ShowLastFigures();
    engine::Routine _Save();
};

void BuildEndings(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
