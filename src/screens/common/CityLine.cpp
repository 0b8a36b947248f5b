/*
 * Draws how a city appears in a row: an icon, a column of names, the airport code and a figure of
 * the caller's choice. Layout binds the widgets and Name fills them, so Name has to run after the
 * row is built. The free functions return texts for labels, two of them with markup.
 */
#include "screens/common/CityLine.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "globe/view/Looks.h"
#include "sim/city/City.h"

namespace airline {
namespace {

// Below level 2 the disc is all one colour, from 2 on it is dark with a coloured ring, and from 3
// on the core shows in its middle.
constexpr int kRingFromLevel = 2;
constexpr int kCoreFromLevel = 3;

}  // namespace

// The disc gets no size here, since that depends on the city's level and is settled in Set.
ui::Node CityIcon::Layout() {
    constexpr float kRoom = 20;
    constexpr float kCore = 6;
    const auto centred = [](ui::Node node) { return node.At(ui::Align::Center, ui::Align::Center); };
    return ui::Stack(
               {centred(ui::Stack().Bind(disc)),
                centred(ui::Stack().Size(kCore, kCore).Surface({ui::color::kText, kCore / 2}).Bind(core))})
        .Size(kRoom, kRoom);
}

void CityIcon::Set(const City& city) const {
    const float radius = look::CityRadius(city.level) + 2;
    const ui::Color color = look::ContinentColor(city.nameIcon);
    disc->surface = {city.level >= kRingFromLevel ? look::kInk : color, radius, color, 4};
    core->Show(city.level >= kCoreFromLevel);
    // The layout is edited only when the size changes, so refilling a row for the same level
    // leaves it alone. A radius of 7 gives a disc 14 across.
    if (disc->GetLayout().width != 2 * radius)
        disc->EditLayout().width = disc->EditLayout().height = 2 * radius;
}

ui::Node CityLine::Layout(ui::Node figure) {
    const ui::Node names =
        ui::Column({ui::Text().Font(ui::font::kSmall).Ink(ui::color::kCountry).Bind(textCountry),
                    ui::Text().Font(ui::font::kStrong).Bind(textName)});
    return ui::Pressable(
               ui::Button::Kind::Flat,
               {icon.Layout(), ui::Node(names).Ink(ui::color::kText).Grow(),
                ui::Text().Font(ui::font::kCaption).Ink(ui::color::kAirportCode).Width(36).Bind(textCode),
                figure.Ink(ui::color::kText)})
        .Pad(6, 0)
        .Height(ui::kTouch);
}

void CityLine::Name(const City& city) const {
    icon.Set(city);
    textName->SetText(city.cityNameLang());
    // A row may leave the country and the code unbound. The name has no such check, so each row
    // must bind it.
    if (textCountry) textCountry->SetText(city.GetCountry().nameLang());
    if (textCode) textCode->SetText(city.airportCode);
}

std::string CountryAndCityText(const City& city, std::string_view separator) {
    return fmt::format("<color=#368F90>{}</color>{}{}", city.GetCountry().nameLang(), separator,
                       city.cityNameLang());
}

std::string CityLevelText(const City& city) {
    return fmt::format("{}: {}", LocalizationManager::GetWord(text::kLevel), city.level);
}

std::string CityTrafficText(const City& city) {
    return fmt::format("<sprite name=passanger> {} - {}, {} - {}",
                       LocalizationManager::GetWord(text::kTrafficTotal),
                       city.GetStatPassangerTrafficCommon(),
                       LocalizationManager::GetWord(text::kTrafficYours), city.GetStatPassangerTrafficYour());
}

}  // namespace airline
