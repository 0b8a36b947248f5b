/*
 * Lays out the challenges' tab and its rows. The label and bars are bound to the fields that
 * ChalengeItemUI::Set fills and ChalengesPanel::LateUpdate refreshes.
 */
#include "app/text/Keys.h"
#include "screens/common/ListPage.h"
#include "screens/company/ChalengeItemUI.h"
#include "screens/company/ChalengesPanel.h"
#include "screens/game/GameUI.h"

namespace airline {
namespace {

// The bar is bound to the caller's field, so one layout serves both the connections and the time.
ui::Node Progress(const char* key, ui::Color color, ui::Ref<ui::Image>& bar) {
    return ui::Column({ui::Caption(key), ui::Bar(color).Bind(bar)}).Gap(6).Width(170);
}

ui::Node ChalengeRow(ChalengeItemUI& row) {
    return ui::Row({ui::Icon("flag", 24).Ink(ui::color::kAccent),
                    ui::Text().Wrapped().Grow().Bind(row.label).With<ui::Label>(GameUI::FollowLinks),
                    Progress(text::kChallengeConnected, ui::color::kTraffic, row.imgConnections),
                    Progress(text::kChallengeHeld, ui::color::kGain, row.imgTime)})
        .MinHeight(60)
        .Pad(ui::kPadding, 8)
        .Gap(ui::kPadding)
        .Surface(ui::kCardBox);
}

}  // namespace

ChalengeItemUI& ChalengeItemUI::Create(engine::Object& parent) {
    return MakeRow(parent, "Challenge", ChalengeRow);
}

ui::Node ChalengesPanel::Layout() {
    // ListPage receives parent, under whose owner Open creates the rows, and noteAllWon, which
    // Open shows when there are none.
    return ListPage(ui::Note(text::kChallengesNote), parent, text::kChallengesAllWon, noteAllWon);
}

}  // namespace airline
