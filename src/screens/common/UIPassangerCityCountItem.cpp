/*
 * Makes and fills the rows that show how many passengers are bound for a city. Create gives a card
 * with icon, name and count, and CreateLine the full line with country and code; both go through
 * Make, which adds the components for the pointer. Set has to run before OpneCity, which
 * dereferences the city stored there.
 */
#include "screens/common/UIPassangerCityCountItem.h"

#include "app/sound/SoundManager.h"
#include "globe/Presenter.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/pointer/CursourPointer.h"
#include "screens/common/ListPage.h"
#include "sim/city/City.h"

namespace airline {
namespace {

// The layout is a plain function pointer, as MakeRow requires, so the lambdas below capture
// nothing and get the row as an argument.
UIPassangerCityCountItem& Make(engine::Object& parent, ui::Node (*layout)(UIPassangerCityCountItem&)) {
    auto& row = MakeRow(parent, "Destination", layout);
    row.Owner().Add<CursorTarget>(CursorTarget::Kind::PassengerRow);
    row.Owner().Add<CursourPointer>();
    return row;
}

}  // namespace

// The country and the code stay unbound in this form, and Name skips them.
UIPassangerCityCountItem& UIPassangerCityCountItem::Create(engine::Object& parent) {
    return Make(parent, [](UIPassangerCityCountItem& row) {
        return ui::Pressable(ui::Button::Kind::Card, {row.icon.Layout(), ui::Text().Grow().Bind(row.textName),
                                                      ui::Text().Font(ui::font::kValue).Bind(row.textCount)})
            .Pad(8, 0)
            .Gap(6)
            .Height(ui::kTouch);
    });
}

UIPassangerCityCountItem& UIPassangerCityCountItem::CreateLine(engine::Object& parent) {
    return Make(parent, [](UIPassangerCityCountItem& row) {
        return row.Layout(ui::Text().Font(ui::font::kValue).Width(40).Bind(row.textCount));
    });
}

// May be repeated on the same row, as it replaces the city, the names and the count together.
void UIPassangerCityCountItem::Set(City& destination, int count) {
    city = destination;
    nameCity = destination.cityNameLang();
    nameAirport = destination.airportNameLang();
    codeAirport = destination.airportCode;
    Name(destination);
    textCount->SetText(std::to_string(count));
}

void UIPassangerCityCountItem::OpneCity() {
    ControlsPresenter::Current().OpenPanelCity(*city);
    SoundManager::PlayClick();
}

}  // namespace airline
