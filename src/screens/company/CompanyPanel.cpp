/*
 * Writes the company's figures into the report and keeps them current while it is shown. Open
 * refreshes the statistics, fills everything and picks the main tab. After that the company's
 * refreshed signal and a change of language run Fill again, while Update asks for the next refresh
 * and rewrites only the rating. The chart hands its hovered points back to this class, which shows
 * their month as a message.
 */
#include "screens/company/CompanyPanel.h"

#include <fmt/format.h>

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "screens/company/ChalengesPanel.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

// Name and value go into one text, so a label needs no separate word for its name.
void SetLine(const ui::Ref<ui::Label>& line, const char* key, const auto& value) {
    line->SetText(fmt::format("{}: {}", LocalizationManager::GetWord(key), value));
}

/// A cost is shown as what it takes from the profit, so a cost of nothing has no sign.
void SetCost(const ui::Ref<ui::Label>& line, const char* key, Money cost) {
    // A cost of 500 is passed on as -500, and one of -500, a gain, as 500.
    SetLine(line, key, StringExtensions::ToUSD(engine::Subtract(Money{0}, cost)));
    line->ink = cost == 0 ? ui::color::kMuted : ui::color::kText;
}

// The index of a row is the class it counts. The fleet is walked once for each row; an airplane
// whose class has no row appears in none of them but still counts in the fleet's size.
void FillClasses(const std::vector<CompanyPanel::AirplaneStat>& rows, const std::vector<AirplanePtr>& fleet) {
    for (int airplaneClass = 0; airplaneClass < engine::Count(rows); ++airplaneClass) {
        int count = 0;
        Money profit = 0;
        for (const AirplanePtr& airplane : fleet) {
            if (airplane->obj->classFlight != airplaneClass) continue;
            ++count;
            engine::AddTo(profit, airplane->tempValues.GetStat_Profit());
        }
        const std::string money = StringExtensions::ToUSD(profit);
        const auto& row = rows[airplaneClass];
        // With 3 of 12 airplanes in the class the bar is filled to 0.25. An empty fleet gets 0
        // here, as the division would be 0 by 0.
        row.img->SetFillAmount(fleet.empty() ? 0
                                             : static_cast<float>(count) / static_cast<float>(fleet.size()));
        // A profit of exactly 0 is red too, so a class without airplanes reads as 0 with a red
        // sum.
        row.label->SetText(
            fmt::format("{} / {}", count, profit > 0 ? money : "<color=red>" + money + "</color>"));
    }
}

/// The month in which a week of the chart began; 0 when that is not known.
int MonthOf(int week) {
    const MyCompany::Series& traffic = MyCompany::instance->yearStatTraffic;
    // The bounds matter to FillChart, which asks for the week before the first one: week -1 gives
    // 0, so the first week with a known month counts as the start of that month.
    return week >= 0 && week < engine::Count(traffic) ? traffic[week].month : 0;
}

}  // namespace

void CompanyPanel::Awake() {
    instance = this;
    // The names are part of the labels' texts, so a new language means writing the whole report
    // again. A hidden report is filled by Open instead.
    LocalizationManager::languageChanged.Connect(*this, [this] {
        if (panel->IsShown()) Fill();
    });
}

void CompanyPanel::Start() {
    MyCompany::instance->refreshed.Connect(*this, [this](const MyCompany::Standing&) {
        if (panel->IsShown()) Fill();
    });
    graphRevenue->pointHovered.Connect(
        *this, [this](const std::string& line, int index) { OnPointOnGraph(line, index); });
    graphRevenue->nothingHovered.Connect(OffPointOnGraph);
}

void CompanyPanel::Update() {
    if (panel->IsShown()) {
        // The refresh runs only when it is due, and the money may change meanwhile and then stand still.
        MyCompany::instance->UpdateStat();
        // Reading the flag also lowers it, so the rating is written once for each time it was
        // raised and not in every frame.
        if (std::exchange(RaitingPassangers::instance->canUpdate, false)) UpdateRaiting();
    } else if (!namePointHover.empty()) {
        // The panel can be closed while a point is hovered, which would leave the month's message
        // standing. Emptying the name makes this run once after closing; otherwise it would close
        // the screen's message in every hidden frame.
        OffPointOnGraph();
        namePointHover.clear();
    }
}

void CompanyPanel::Open() {
    panel->Show();
    MyCompany::instance->UpdateStat();
    // The company refreshes only every few seconds, and not at all while time stands still.
    Fill();
    // The report starts on its main tab, whichever was left open, and ShowTab plays the click for
    // the opening as well.
    OpenMain();
}

void CompanyPanel::OpenMain() const {
    ShowTab(false);
}

void CompanyPanel::OpenChalenges() const {
    ShowTab(true);
    // The rows are built afresh on every visit, because the tab ignores awards and language
    // changes while it is hidden.
    chalenges->Open();
}

void CompanyPanel::ShowTab(bool ofChallenges) const {
    panelMain->Show(!ofChallenges);
    panelChalenges->Show(ofChallenges);
    // Only the button of the other tab can be pressed: with the challenges open, btnMain is
    // enabled and btnChalenges is not.
    btnMain->SetInteractable(ofChallenges);
    btnChalenges->SetInteractable(!ofChallenges);
    SoundManager::PlayClick();
}

void CompanyPanel::Fill() const {
    const MyCompany::Standing standing = MyCompany::instance->GetStanding();
    const std::vector<AirplanePtr> own = Hub().GetAirplanesOwn();
    const std::vector<AirplanePtr> leased = Hub().GetAirplanesLeasing();

    SetLine(balance, text::kBalance, StringExtensions::ToUSD(Hub().myMoney));
    balance->ink = Hub().myMoney < 0 ? ui::color::kRed : ui::color::kText;
    SetLine(level, text::kLevel, standing.level);
    // These two lines serve as the titles of the fleet cards, whose rows FillClasses writes
    // further down.
    SetLine(airplanesOwn, text::kOwnAirplanes, own.size());
    SetLine(airplanesLeasing, text::kLeasedAirplanes, leased.size());
    SetLine(roads, text::kRoutes, Hub().roads.size());
    SetLine(passangersTraffic, text::kPassengerTraffic, StringExtensions::ToFormatNumber(standing.traffic));
    SetLine(actives, text::kAssets, StringExtensions::ToUSD(standing.assets));
    imgToNextLevel->SetFillAmount(standing.trafficShare);
    imgToNextLevelAssets->SetFillAmount(standing.assetsShare);

    FillClasses(ownStats, own);
    FillClasses(leasingStats, leased);
    FillAccounts();
    ArrowUpdate();
    FillChart();
    UpdateRaiting();
}

// Costs come from the company as positive amounts and have their sign turned by SetCost. Revenue
// and profit already have the sign to be shown, so they go straight to SetLine.
void CompanyPanel::FillAccounts() const {
    const MyCompany& company = *MyCompany::instance;
    SetLine(revenue, text::kRevenue, StringExtensions::ToUSD(company.Get_Revenue()));
    SetCost(personals, text::kStaff, company.Get_Personals());
    SetCost(fly, text::kFlightCosts, company.Get_Flying());
    SetCost(leasing, text::kLeasing, company.Get_Leasing());
    SetCost(credits, text::kLoans, company.Get_Credit());
    SetCost(buyAirplanes, text::kAirplanePurchases, company.Get_BuyAirplanes());
    SetCost(investment, text::kInvestments, company.Get_Investments());
    SetCost(lawyer, text::kIncidentsAndPenalties, company.Get_Lawyer());
    SetCost(repair, text::kRepairs, company.Get_Repair());

    const Money gain = company.GetProfit();
    SetLine(profit, text::kProfit, StringExtensions::ToUSD(gain));
    // The figure and the band behind it change together, and a profit of 0 is coloured like a
    // loss.
    profit->ink = gain > 0 ? ui::color::kGain : ui::color::kRed;
    bandProfit->surface.fill = gain > 0 ? ui::color::kGainTint : ui::color::kControl;
}

void CompanyPanel::ArrowUpdate() const {
    // One arrow is shown at a time. Going from 900 to 1000 shows the upper one; a balance that has
    // not moved shows the lower one.
    const bool isRising = MyCompany::instance->previewMoney < Hub().myMoney;
    arrowUp->Show(isRising);
    arrowDown->Show(!isRising);
}

void CompanyPanel::UpdateRaiting() const {
    const RaitingPassangers& rating = *RaitingPassangers::instance;
    textRaiting->SetText(rating.Text());
    imgRaiting->SetFillAmount(rating.raiting.GetEstimate() / rating.maxRaiting);
}

void CompanyPanel::FillChart() const {
    const std::vector<MyCompany::ChartPoint> points = MyCompany::instance->Chart();
    const int weeks = engine::Count(points);
    // The lines are emptied first, since the loop below adds all the weeks again and would
    // otherwise double them.
    for (const char* line : {kRevenueLine, kFlightCostLine, kTrafficLine}) graphRevenue->ClearCategory(line);
    for (int week = 0; week < weeks; ++week) {
        graphRevenue->AddPoint(kRevenueLine, week, static_cast<double>(points[week].revenue));
        graphRevenue->AddPoint(kFlightCostLine, week, static_cast<double>(points[week].fly));
        graphRevenue->AddPoint(kTrafficLine, week, static_cast<double>(points[week].traffic));
    }
    // Over a long stretch there is room for every other month only.
    const int monthStep = weeks > MyCompany::kWeeksKept / 2 ? 2 : 1;
    // The graph keeps this function after FillChart returns, so monthStep is captured by value.
    // The months themselves are looked up at the time of the call.
    graphRevenue->formatDate = [monthStep](int week) {
        const int month = MonthOf(week);
        // A month is named at its first week only. If weeks 4 and 5 lie in months 2 and 3, week 5
        // gets a name with a step of 1, but none with a step of 2, as 3 is odd. An unknown month,
        // 0, stays blank.
        const bool isNamed = month != 0 && month != MonthOf(week - 1) && month % monthStep == 0;
        return isNamed ? LocalizationManager::GetWord(text::StandaloneMonth(month)) : "";
    };

    // A chart whose weeks are all zero counts as having no figures, and so does one without weeks,
    // for which any_of gives false.
    const bool hasFigures =
        std::ranges::any_of(points, [](const auto& point) { return point != MyCompany::ChartPoint{}; });
    graphRevenue->Show(hasFigures);
    noteNoChart->Show(!hasFigures);
}

// The index of a point is its week, as FillChart added it. The name is kept for whichever line is
// hovered, so that Update knows to clean up after a close, but only the flight costs open a
// message.
void CompanyPanel::OnPointOnGraph(const std::string& category, int index) {
    namePointHover = category;
    if (category != kFlightCostLine) return;
    const int month = MonthOf(index);
    if (month != 0) GameUI::instance->PanelMessage(text::StandaloneMonth(month), true);
}

void CompanyPanel::OffPointOnGraph() {
    GameUI::instance->ClosePanelMessage();
}

}  // namespace airline
