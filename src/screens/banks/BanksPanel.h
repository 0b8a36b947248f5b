#pragma once

#include <array>
#include <limits>
#include <vector>

#include "company/banks/BankItem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class BankItemUI;
class GameUI;
struct ScreenLayers;

/// The banks' offers on one page, and the company's loans on the other.
class BanksPanel : public engine::Component {
public:
    enum Page { kOffers, kMyLoans, kPageCount };

    static inline engine::Handle<BanksPanel> instance;

    ui::Ref<> panel, parent, parentMy;
    ui::Ref<ui::Button> btnClose;
    std::array<ui::Ref<ui::Button>, kPageCount> btns;
    std::array<ui::Ref<>, kPageCount> panels;
    /// What a page says when it has no rows.
    std::array<ui::Ref<>, kPageCount> notesEmpty;
    std::vector<engine::Handle<BankItemUI>> list;

    void BntOpen();
    void Close() const { panel->Hide(); }
    void OpenPage(int page);
    /// Takes nothing for a double click's second click, which finds the next offer slid under the pointer.
    void TakeOffer(const BankItemPtr& offer);

private:
    void Awake() override { instance = this; }
    void Start() override;

    /// The game runs on behind the panel, so what can be taken or repaid changes.
    void RefillRows();

    /// In real time, which goes on while the game is paused.
    double takenAt_ = -std::numeric_limits<double>::infinity();
};

void BuildBanks(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
