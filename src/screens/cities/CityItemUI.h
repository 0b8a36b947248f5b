#pragma once

#include "screens/city/TerminalLoad.h"
#include "screens/common/CityLine.h"

namespace airline {

/// A row of the list of cities.
class CityItemUI : public engine::Component, public TerminalLoad {
public:
    CityIcon img;
    ui::Ref<ui::Image> imgFlag, imgTerminal, imgHoutel;
    ui::Ref<ui::Label> textName, textLevel, textCode, textPassangers, textGrant;
    /// The city's first grant: for each of the weeks that count, how near it came to the goal and a mark if
    /// it got there.
    ui::Ref<> grant;
    std::vector<ui::Ref<ui::Image>> imagesGrantsProgress;
    std::vector<ui::Ref<>> objsGrantsProgress;

    engine::Handle<City> city;
    /// Where closing this city's panel leads back to.
    engine::Handle<City> lastCity;

    static CityItemUI& Create(engine::Object& parent);
    /// The captions of the rows' columns.
    static ui::Node Captions();

    void Set(City& shown, City* from);
    /// On the storm thread.
    void UpdateTerminal() { CountTerminal(*city); }
    void UpdateUITerminal() const { ShowLoad(*city, *imgTerminal, *imgHoutel); }
    void BtnOpen() const;

private:
    void ShowGrant() const;
};

}  // namespace airline
