#pragma once

#include "company/cities/Improvements.h"
#include "screens/city/CityRows.h"

namespace airline {

class CityPassengers;
class GameUI;
class MoveToCursor;
struct ScreenLayers;

/// The panel of one city: its fees, its improvements, where its people want to go and what it costs the
/// player. The city that it shows, and the way back to those it showed before, are GameUI's.
class CityPanel : public engine::Component {
public:
    /// The button that buys an improvement, its label, and the line that says what the purchase brings.
    struct Offer {
        ui::Ref<ui::Button> button;
        ui::Ref<ui::Label> label, effect;
    };

    /// A fee for each class of airplane: as a row of a table, and spelt out in that row's hint.
    struct FeeRow {
        std::vector<ui::Ref<ui::Label>> cells;
        engine::Handle<MoveToCursor> hint;
    };

    static inline engine::Handle<CityPanel> instance;

    ui::Ref<> panelCity;
    ui::Ref<ui::Button> btnClose, btnDirections, btnShow;
    engine::Handle<CityPassengers> passengers;

    ui::Ref<ui::Image> imgFlagCountry;
    CityIcon imgIconAirport;
    ui::Ref<ui::Label> textCityName, textCityAirport, textCityCode, textCityLevel, textCityPassengerTraffic;

    FeeRow textCityEnter, textCityExit;
    ui::Ref<ui::Label> textCityService, textCityTimeEnter, textCityClassFlight, textCityInvestment;
    Offer btnImproveRunway, btnImproveDeparture, btnImproveInvestment;
    ui::Ref<ui::Slider> sliderDeparture;
    ui::Ref<ui::Label> sliderDepartureText;

    ui::Ref<ui::Label> cityExpensesDeparture, cityExpensesLanding, cityExpensesService, cityExpensesHoutel;
    ui::Ref<> parentPopularDestionation, notPopularDestination;
    ui::Ref<ui::ScrollView> popularScroll;
    std::vector<engine::Handle<CityPopularUI>> popularItems;

    /// With `startUpdate` the passenger lists start afresh as well.
    void OpenPanelCity(City& city, bool startUpdate);
    /// Goes back to the city that this one was opened from, if there is one.
    void ClosePanelCity();
    /// Closes it whatever the way back holds.
    void Hide() const;
    void UpdateExpenses() const;

    void BtnImproveRunway() { Improve(improve::Kind::Runway); }
    void BtnImproveDeparture() { Improve(improve::Kind::Departure); }
    void BtnImproveInvestment() { Improve(improve::Kind::Investment); }
    void SliderDepartureSet() const;

    static void BtnCityShow();
    void OpenCityDerections() const;

    static City& Shown();

private:
    void Awake() override { instance = this; }
    void Update() override;

    void ShowNames(const City& city) const;
    void ShowFees(const City& city) const;
    void ShowOffers(const City& city);
    void ShowInterval(const City& city) const;
    void ShowPopular(City& city);
    void EnableOffers(const City& city) const;
    void Improve(improve::Kind kind);

    /// The slider is being fitted to a city, and its changes are not the player's.
    bool isFittingSlider_ = false;
};

void BuildCityPanel(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
