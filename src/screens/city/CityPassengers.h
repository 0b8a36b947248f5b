#pragma once

#include "screens/city/TerminalLoad.h"
#include "screens/common/UIPassangerCityCountItem.h"
#include "screens/filters/FilterContinent.h"
#include "screens/filters/SearchPanel.h"

namespace airline {

/// The side of the city panel that counts passengers by where they are bound, and shows the terminal's load
/// and the recovery from a storm. The storm thread does the counting, on request.
class CityPassengers : public engine::Component, public TerminalLoad {
public:
    struct UIPassanger {
        engine::Handle<City> city;
        engine::Handle<UIPassangerCityCountItem> item;
        int count = 0;
    };

    /// One row for each city of the world: everybody who waits, and those who change planes.
    std::vector<UIPassanger> uIPassangerCityCountItems, uIPassangerTerminalCountItems;
    ui::Ref<> panelWaiting, parentUIPassanger, loadingCityObj, noteNoMatch;
    ui::Ref<> panelTerminal, parentTerminal, noteNoTransfers;
    ui::Ref<ui::ScrollView> waitingScroll;
    ui::Ref<ui::Button> tabWaiting, tabTransfer;
    engine::Handle<SearchPanel> searchPanel;
    engine::Handle<FilterContinent> filterContinent;

    ui::Ref<ui::Image> imageCongestionAirport, imgHoutel, imgRestoreHuricane;
    ui::Ref<ui::Label> textTerminal, textHoutel, textDonation;
    ui::Ref<> recovery;
    ui::Ref<ui::Button> btnDonation;

    std::string cityNameSearch;
    int continentFilter = FilterContinent::kAll;

    /// The rows wait for the first count since the panel was opened.
    bool isCreatePassangersCity = false;
    /// A count has been asked for and is not done yet.
    bool isThreadRuning = false;
    /// By city id.
    std::vector<int> cityCount;

    ui::Node Layout();

    void CityPassengersCreate();
    /// Hides the rows if they count another city. Done before the panel is shown, it spares waking them all
    /// for nothing.
    void Expect(City& city);
    /// Keeps the lists fresh for this city while the panel stays open.
    void Follow(City& city);
    /// On the storm thread.
    void UpdatePassangersDataThread();

    void FilterCityInfo(int value, bool search);
    void SearchCityInfo(std::string value, bool filter);

    void OpenTerminal();
    void CloseTerminal() const;
    void UpdateTerminal();
    void BtnDonation() const;

private:
    void Start() override;

    engine::Routine _Refresh(engine::Handle<City> city);
    engine::Routine _Info(engine::Handle<City> city);
    engine::Routine _Filter();
    void ShowRecovery(const City& city) const;
    void ShowTerminal(bool shown) const;
    void ShowMatches(int continent) const;

    engine::Handle<City> lastCurrentCity;
    engine::RoutineHandle refresh_, info_, filter_;
};

}  // namespace airline
