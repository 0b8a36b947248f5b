/*
 * Writes amounts and distances as text and lays out the row of a named figure.
 */
#include "screens/common/Figures.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"

namespace airline {

std::string ProfitText(Money amount) {
    const std::string money = StringExtensions::ToUSD(amount);
    // Zero is no gain and turns red too, while 1 stays plain.
    return amount < 1 ? "<style=red>" + money + "</style>" : money;
}

std::string DistanceText(float kilometres) {
    if (PlayerSave::GetInt(setting::kMeasure) != 0) {
        return StringExtensions::ToImperial(kilometres) + LocalizationManager::GetWord(text::kMiles);
    }
    // Rounded to whole numbers, so 1234.6 becomes 1235. The unit is appended directly, so any gap
    // has to be part of its word.
    return Format(kilometres, "F0") + LocalizationManager::GetWord(text::kKilometres);
}

ui::Node FigureRow(std::string_view icon, std::string key, ui::Ref<ui::Label>& value) {
    return ui::ValueRow(icon, std::move(key), value).With([&value](ui::Element&) {
        value->SetForm(ui::Label::Form::WithoutIcons);
    });
}

}  // namespace airline
