/*
 * Builds and fills one maker's group in the market: a name above a grid of airplane cards. Create
 * makes the empty group, Set gives it its name and cards, and UpdateUI refreshes those cards later
 * without making new ones.
 */
#include "screens/market/ManufactureUI.h"

namespace airline {

ManufactureUI& ManufactureUI::Create(engine::Object& list) {
    return engine::Build(
               list, "Manufacturer",
               [](engine::Object& object) {
                   auto& group = object.Add<ManufactureUI>();
                   ui::Column({ui::Text().Font(ui::font::kSubheading).Pad(4, 0).Bind(group.textLabel),
                               ui::Grid(ItemUIAirplane::kWidth).Bind(group.parent)})
                       .Gap(8)
                       .BuildOn(object);
               })
        .Get<ManufactureUI>();
}

// Meant for a fresh group: it adds cards to the grid and to items without clearing what is there.
void ManufactureUI::Set(std::string label, std::vector<AirplanePtr> offers) {
    airplanes = std::move(offers);
    textLabel->SetText(std::move(label));
    for (const AirplanePtr& offer : airplanes)
        items.emplace_back(ItemUIAirplane::Create(parent->Owner(), offer, true));
}

void ManufactureUI::UpdateUI(std::string label) {
    textLabel->SetText(std::move(label));
    for (const auto& card : items) card->Set(card->airplane, true);
}

}  // namespace airline
