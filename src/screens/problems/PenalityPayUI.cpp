/*
 * Shows the dialog that asks for a city's storm penalty and passes the payment on. Open stores the
 * city and writes its sum; BtnPay later works on that stored city, so Open has to come first.
 * Closing the dialog only hides it and pays nothing.
 */
#include "screens/problems/PenalityPayUI.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "company/problems/Answers.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "sim/city/City.h"

namespace airline {

void PenalityPayUI::Open(City& asking) {
    city = asking;
    panel->Show();
    // The focus starts on the close button, so a stray confirmation does not pay.
    StartRoutine(_Select(selectable));
    const std::string sum = StringExtensions::ToUSD(asking.sumPenalityForDeleteRoad);
    text->SetText(LocalizationManager::Fill(text::kStormPenalty, {{"{sum}", sum}}));
}

void PenalityPayUI::BtnPay() const {
    panel->Hide();
    answer::PayStormPenalty(*city);
}

void BuildPenalty(GameUI& screen, const ScreenLayers& layers) {
    auto& penalty = screen.Owner().Add<PenalityPayUI>();
    const auto close = [&penalty] { penalty.panel->Hide(); };
    ui::Dialog(480,
               {ui::Header(ui::Heading(text::kStormPenaltyTitle), {},
                           ui::CloseButton(close).Bind(penalty.selectable)),
                ui::Text().Wrapped().Bind(penalty.text),
                ui::MainButton(text::kStormPenaltyPay, [&penalty] { penalty.BtnPay(); })},
               close)
        .Bind(penalty.panel)
        .Build(layers.dialogs->Owner());
}

}  // namespace airline
