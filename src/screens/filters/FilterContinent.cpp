#include "screens/filters/FilterContinent.h"

#include "app/Continents.h"
#include "app/flow/Fade.h"
#include "app/sound/SoundManager.h"
#include "app/text/keys/Fleet.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

constexpr float kTabWidth = 80;

/// "All", then in the order of kContinents.
constexpr std::array kTabNames{text::kFilterAll,          text::kFilterEurope, text::kFilterNorthAmerica,
                               text::kFilterSouthAmerica, text::kFilterAfrica, text::kFilterAsia,
                               text::kFilterOceania};
static_assert(kTabNames.size() == kContinents.size() + 1);

}  // namespace

ui::Node FilterContinent::Layout(TypePanel typePanel, engine::Handle<FilterContinent>& filter,
                                 std::function<void(int)> onChange) {
    return ui::Grid(kTabWidth).Gap(4).With([=, &filter](ui::Element& tabs) {
        auto& self = tabs.Owner().Add<FilterContinent>();
        filter = self;
        self.typePanel = typePanel;
        if (onChange) self.changed.Connect(onChange);
        for (int value = 0; value < engine::Count(kTabNames); ++value) {
            ui::Pressable(ui::Button::Kind::Normal,
                          {ui::Word(kTabNames.at(value)).Font(ui::font::kSmall).Centered().Wrapped(2)},
                          [&self, value] { self.SetFilter(value); })
                .Pad(4, 0)
                .Bind(self.activePanel.emplace_back())
                .Build(tabs.Owner());
        }
    });
}

bool FilterContinent::Admits(int value, std::string_view nameIcon) {
    return value == kAll || kContinents.at(value - 1) == nameIcon;
}

void FilterContinent::SetFilter(int value) {
    for (const auto& tab : activePanel) tab->selected = tab == activePanel.at(value);
    changed.Emit(value);
    if (Fade::list.empty()) SoundManager::PlayClick();
}

}  // namespace airline
