#include "screens/common/UIPassangerCityCountItem.h"

#include "app/sound/SoundManager.h"
#include "globe/Presenter.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/pointer/CursourPointer.h"
#include "globe/view/Looks.h"
#include "sim/city/City.h"

namespace airline {

UIPassangerCityCountItem& UIPassangerCityCountItem::Create(engine::Object& parent) {
    constexpr float kIconRoom = 16;
    return engine::Build(parent, "Destination",
                         [](engine::Object& object) {
                             auto& row = object.Add<UIPassangerCityCountItem>();
                             ui::Pressable(
                                 ui::Button::Kind::Card,
                                 {ui::Stack({ui::Stack().Bind(row.icon)}).Size(kIconRoom, kIconRoom),
                                  ui::Text().Grow().Bind(row.textName),
                                  ui::Text().Font(ui::font::kValue).Bind(row.textCount)})
                                 .Pad(10, 0)
                                 .Gap(6)
                                 .Height(ui::kTouch)
                                 .BuildOn(object);
                             object.Add<CursorTarget>(CursorTarget::Kind::PassengerRow);
                             object.Add<CursourPointer>();
                         })
        .Get<UIPassangerCityCountItem>();
}

void UIPassangerCityCountItem::Set(City& destination, int count) {
    city = destination;
    nameCity = destination.cityNameLang();
    nameAirport = destination.airportNameLang();
    codeAirport = destination.airportCode;
    textName->SetText(nameCity);
    textCount->SetText(std::to_string(count));

    const float radius = look::CityRadius(destination.level);
    icon->surface = {look::ContinentColor(destination.nameIcon), radius};
    icon->EditLayout().width = icon->EditLayout().height = 2 * radius;
}

void UIPassangerCityCountItem::OpneCity() {
    ControlsPresenter::Current().OpenPanelCity(*city);
    SoundManager::PlayClick();
}

void UIPassangerCityCountItem::OnDisable() {
    if (isEnter) CloseCard();
}

}  // namespace airline
