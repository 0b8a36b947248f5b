/*
 * Builds a row of switches and keeps their states in the save. Layout begins with all of them on,
 * Awake replaces that with what was stored, and Start sends the result to the listeners. After
 * that, a click turns one switch, emits the whole list and stores the new state.
 */
#include "screens/filters/FiltersAirplaneLevelUI.h"

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

// Indexed by the value of Type, so the order must match the enum. The names are part of the save
// keys: renaming one loses the choices stored under it.
constexpr std::array kTypeNames{"MyAirplanes", "ShopAirplanes", "Cities", "Problems", "Routes"};

}  // namespace

ui::Node FiltersAirplaneLevelUI::Layout(Type type, int count, engine::Handle<FiltersAirplaneLevelUI>& filter,
                                        const std::function<void(const Actives&)>& onChange) {
    const bool ofCities = type == Type::Cities || type == Type::Problems;
    ui::Node caption = ui::Caption(ofCities ? text::kLevel : text::kFilterClass).Pad({4, 0, 8, 0});
    return ui::Row({std::move(caption)}).Gap(4).With([=, &filter](ui::Element& row) {
        auto& self = row.Owner().Add<FiltersAirplaneLevelUI>();
        filter = self;
        self.type = type;
        self.actives.assign(count, true);
        if (onChange) self.changed.Connect(onChange);
        for (int value = 0; value < count; ++value) {
            ui::Pressable(ui::Button::Kind::Normal,
                          {ui::Icon(ofCities ? "location_city" : "star", 16).Ink(ui::color::kAccent),
                           ui::Text(std::to_string(value)).Font(ui::font::kStrong)},
                          [&self, value] { self.BtnClick(value); })
                .Gap(4)
                .Pad(10, 0)
                .Bind(self.toggles.emplace_back())
                .Build(row.Owner());
        }
    });
}

// A list may be filled before its panel has ever been shown, so the switches cannot wait for Start.
void FiltersAirplaneLevelUI::Awake() {
    PlayerSave::TryLoad();
    // The save holds 1 for a switch that is off and 0 for one that is on.
    for (int i = 0; i < engine::Count(actives); ++i) Switch(i, PlayerSave::GetInt(SaveKey(i)) == 0);
}

void FiltersAirplaneLevelUI::BtnClick(int value) {
    Switch(value, !actives.at(value));
    changed.Emit(actives);
    PlayerSave::SetInt(SaveKey(value), actives.at(value) ? 0 : 1);
    SoundManager::PlayClick();
}

bool FiltersAirplaneLevelUI::Shows(const Actives& actives, int value) {
    // With 5 entries, -1 and 5 pass, while 0 to 4 follow their switches. The range checks come
    // first, so the index is valid when it is used.
    return value < 0 || value >= engine::Count(actives) || actives[value];
}

void FiltersAirplaneLevelUI::Switch(int index, bool isOn) {
    actives.at(index) = isOn;
    ui::Button& toggle = *toggles.at(index);
    toggle.dimmed = !isOn;
    // The icon is the first child because Layout lists it before the number; that order must stay.
    toggle.Children().front()->ink = isOn ? ui::color::kAccent : ui::color::kDisabled;
}

// For Cities and index 2 the key ends in "_filter_Cities_2", so lists of different types do not
// share their switches.
std::string FiltersAirplaneLevelUI::SaveKey(int index) const {
    return fmt::format("{}_filter_{}_{}", Utils::SAVE_PREFIX, kTypeNames.at(static_cast<int>(type)), index);
}

}  // namespace airline
