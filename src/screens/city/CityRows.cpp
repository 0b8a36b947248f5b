/*
 * Builds and fills three kinds of rows that open or show a city when pressed. Create makes the
 * widgets and wires the presses, and Set then stores the city and writes the labels. The press
 * handlers dereference the stored city, so Set has to come before the first press.
 */
#include "screens/city/CityRows.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberFormat.h"
#include "screens/city/TerminalNotices.h"
#include "screens/common/ListPage.h"
#include "screens/game/GameUI.h"
#include "sim/city/City.h"

namespace airline {

// MakeRow takes a plain function pointer, so the outer lambda may capture nothing; the inner one
// captures the row it is given.
CityPopularUI& CityPopularUI::Create(engine::Object& parent) {
    return MakeRow<CityPopularUI>(parent, "Popular destination", [](CityPopularUI& row) {
        return row.Layout(ui::Text().Font(ui::font::kValue).Width(40).Bind(row.textPercent)).OnClick([&row] {
            row.BtnOpen();
        });
    });
}

// The share is on a scale of 0 to 100, not a fraction: 12.6 is written as 13%.
void CityPopularUI::Set(City& destination, float percent, City* from) {
    city = destination;
    lastCity = from;
    Name(destination);
    textPercent->SetText(Format(percent, "F0") + "%");
}

void CityPopularUI::BtnOpen() const {
    // The way back is stored first, so it is in place by the time the panel opens.
    GameUI::instance->lastCity.push_back(lastCity);
    GameUI::instance->OpenPanelCity(*city, true);
}

CityDirectionUI& CityDirectionUI::Create(engine::Object& parent) {
    return MakeRow<CityDirectionUI>(parent, "Direction", [](CityDirectionUI& row) {
        return row.Layout(ui::Icon("chevron_right")).OnClick([&row] { row.BtnOpen(); });
    });
}

void CityDirectionUI::Set(City& destination) {
    city = destination;
    Name(destination);
}

void CityDirectionUI::BtnOpen() const {
    GameUI::instance->OpenPanelCity(*city, true);
    GameUI::instance->CloseCityDerections();
}

UIPanelInfo& UIPanelInfo::Create(engine::Object& parent) {
    return MakeRow<UIPanelInfo>(parent, "City message", [](UIPanelInfo& row) {
        return ui::Pressable(ui::Button::Kind::Card,
                             {ui::Icon("info").Bind(row.image), ui::Text().Wrapped().Grow().Bind(row.text),
                              ui::IconButton(
                                  "close", [&row] { row.Btn(); }, ui::Button::Kind::Flat)},
                             [&row] { row.ShowCity(); });
    });
}

void UIPanelInfo::Set(std::string message, City& subject) {
    city = subject;
    text->SetText(std::move(message));
}

void UIPanelInfo::Btn() const {
    // Destroy takes effect at the end of the frame, so the row's city can still be read on the
    // next line.
    Owner().Destroy();
    SilenceTerminalNotice(*city);
    SoundManager::PlayClick();
}

void UIPanelInfo::ShowCity() const {
    GameUI::instance->BtnCityShow(*city);
    SoundManager::PlayClick();
}

}  // namespace airline
