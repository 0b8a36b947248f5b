/*
 * Builds the chips and the hint for an empty list from shared parts, so that they look alike
 * wherever they are used.
 */
#include "screens/fleet/Marks.h"

#include "app/text/Keys.h"

namespace airline::mark {

// Binds the caller's ref and leaves the text for the caller to set. Unlike the status marks, this
// one starts visible.
ui::Node Class(ui::Ref<ui::Label>& label, ui::Color fill) {
    return ui::Chip(ui::Icon("star", 14).Ink(ui::color::kAccent), fill, ui::color::kText)
        .Add(ui::Text().Font(ui::font::kCaption).Showing(ui::Label::Form::WithoutIcons).Bind(label))
        .Gap(4);
}

// The four marks below come through here, so they share font, fill and hidden start.
ui::Node Status(std::string key, ui::Color ink) {
    return ui::Chip(ui::Word(std::move(key)).Font(ui::font::kSmall), ui::color::kCard, ink).Hidden();
}

ui::Node RepairDue() {
    return Status(text::kFleetRepairDue, ui::color::kOrange);
}

ui::Node Broken() {
    return Status(text::kFleetBroken, ui::color::kRed);
}

ui::Node InRepair() {
    return Status(text::kCardInRepair, ui::color::kTraffic);
}

ui::Node InBuild() {
    return Status(text::kCardInBuild, ui::color::kTraffic);
}

// The list shows it once it knows that it has nothing to show.
ui::Node EmptyList(std::string_view icon, std::string key) {
    constexpr float kTextWidth = 320;
    return ui::Column({ui::Icon(icon, 40).Ink(ui::color::kDisabled), ui::Note(std::move(key)).Centered()})
        .Items(ui::Align::Center)
        .Gap(ui::kGap)
        .Width(kTextWidth)
        .At(ui::Align::Center, ui::Align::Center)
        .Hidden();
}

}  // namespace airline::mark
