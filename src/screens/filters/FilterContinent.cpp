/*
 * Offers a choice of continent, either as a grid of tabs or as a button with a menu. Both forms
 * add one FilterContinent through AddTo and number their entries alike: 0 for "All", then the
 * continents from 1. A choice goes through SetFilter, which marks the entry and tells the
 * listeners; they can test a continent with Admits.
 */
#include "screens/filters/FilterContinent.h"

#include "app/Continents.h"
#include "app/flow/Fade.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

constexpr float kTabWidth = 80;

/// "All", then in the order of kContinents.
constexpr std::array kTabNames{text::kFilterAll,          text::kFilterEurope, text::kFilterNorthAmerica,
                               text::kFilterSouthAmerica, text::kFilterAfrica, text::kFilterAsia,
                               text::kFilterOceania};
// Catches a continent added without a tab, but not a different order, which would put a tab's name
// on another continent.
static_assert(kTabNames.size() == kContinents.size() + 1);

}  // namespace

ui::Node FilterContinent::Layout(TypePanel typePanel, engine::Handle<FilterContinent>& filter,
                                 const std::function<void(int)>& onChange) {
    // This runs when the node is built, after Layout has returned, so the arguments are captured
    // by copy. Only filter is held by reference, to be set then, and must still exist.
    return ui::Grid(kTabWidth).Gap(4).With([=, &filter](ui::Element& tabs) {
        auto& self = AddTo(tabs, typePanel, onChange);
        filter = self;
        for (int value = 0; value < engine::Count(kTabNames); ++value) {
            // Each tab is built within its own turn of the loop, because the next emplace_back may
            // move the vector's elements and leave the binding behind.
            ui::Pressable(ui::Button::Kind::Normal,
                          {ui::Word(kTabNames.at(value)).Font(ui::font::kSmall).Centered().Wrapped(2)},
                          [&self, value] { self.SetFilter(value); })
                .Pad(4, 0)
                .Bind(self.activePanel.emplace_back())
                .Build(tabs.Owner());
        }
    });
}

ui::Node FilterContinent::Menu(TypePanel typePanel, engine::Handle<FilterContinent>& filter,
                               const std::function<void(int)>& onChange) {
    return ui::Pressable(ui::Button::Kind::Normal, {})
        .Pad({10, 0, 4, 0})
        .Gap(0)
        .With([=, &filter](ui::Element& button) {
            auto& self = AddTo(button, typePanel, onChange);
            filter = self;
            ui::Node items = ui::Column();
            for (int value = 0; value < engine::Count(kTabNames); ++value) {
                // The button holds a caption for every value, all hidden, and Mark shows the one
                // that is chosen. Until the first call of Mark the button has no text.
                ui::Word(kTabNames.at(value))
                    .Font(ui::font::kStrong)
                    .Wrapped(2)
                    .Grow()
                    .Hidden()
                    .Append(self.captions_)
                    .Build(button.Owner());
                items.Add(ui::MenuItem({ui::Word(kTabNames.at(value))}, [&self, value] {
                              self.SetFilter(value);
                          }).Append(self.activePanel));
            }
            ui::Icon("arrow_drop_down").Ink(ui::color::kSecondary).Build(button.Owner());
            ui::MenuList(items, [&self] { self.list_->Hide(); }).Bind(self.list_).Build(button.Owner());
            button.onClick.Connect([&self] { self.list_->Show(); });
        });
}

FilterContinent& FilterContinent::AddTo(ui::Element& element, TypePanel typePanel,
                                        const std::function<void(int)>& onChange) {
    auto& self = element.Owner().Add<FilterContinent>();
    self.typePanel = typePanel;
    // An empty function is left out, since calling one throws.
    if (onChange) self.changed.Connect(onChange);
    return self;
}

bool FilterContinent::Admits(int value, std::string_view nameIcon) {
    // The test for "All" comes first, as it has no continent: value 3 reads index 2, but 0 would
    // read -1 and make at() throw.
    return value == kAll || kContinents.at(value - 1) == nameIcon;
}

void FilterContinent::Mark(int value) const {
    // A value's place in the vector is the value itself, so the entries must be added in order.
    for (const auto& tab : activePanel) tab->selected = tab == activePanel.at(value);
    // The grid has no captions, so this loop does not run there and at() is never reached.
    for (const auto& caption : captions_) caption->Show(caption == captions_.at(value));
}

void FilterContinent::SetFilter(int value) {
    Mark(value);
    // The grid form has no list.
    if (list_) list_->Hide();
    // Listeners run after the marking, so they find the filter already showing the new value.
    changed.Emit(value);
    // A filter set while a fade is listed makes no sound.
    if (Fade::list.empty()) SoundManager::PlayClick();
}

}  // namespace airline
