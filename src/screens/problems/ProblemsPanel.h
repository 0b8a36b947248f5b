#pragma once

#include <string>
#include <vector>

#include "company/problems/Problem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class FilterContinent;
class FilterDropdown;
class FiltersAirplaneLevelUI;
class GameUI;
class ProblemCourtUI;
class ProblemUIItem;
class SearchPanel;
struct ScreenLayers;

/// The inbox with its filters, and the court tab. The inbox's rows stay between openings.
class ProblemsPanel : public engine::Component {
public:
    static inline engine::Handle<ProblemsPanel> instance;

    ui::Ref<> panel, panelMain, panelCourt;
    ui::Ref<ui::Button> btnClose, btnMain, btnCourt;
    /// The mark on the button that opens the panel.
    ui::Ref<> badge;

    ui::Ref<> parent, loading, noteNoProblems, noteNoMatch;
    /// The tick that says that lost cases are announced.
    ui::Ref<> toggleNotification;
    std::vector<engine::Handle<ProblemUIItem>> listItems;

    ui::Ref<> parentCourt, noteNoCases;
    std::vector<engine::Handle<ProblemCourtUI>> problemCourtList;

    engine::Handle<FilterDropdown> filterDropdown;
    engine::Handle<airline::FilterContinent> filterContinent;
    engine::Handle<SearchPanel> searchPanel;
    engine::Handle<FiltersAirplaneLevelUI> citiesLevelFilter;
    int currentContinentFilter = 0;
    std::string citiesNameSearch;
    /// The id of the one kind to show; empty for all.
    std::string dropFilter;

    void Open();
    void Close() const { panel->Hide(); }
    void OpenCourt();
    /// Throws away the open problems that the filters let through.
    void HideAll();
    void ToggleN() const;

    // A row shows when it passes all four filters.
    void BtnFilter(std::string kindId);
    void FilterContinent(int value);
    void SearchCitiesInfo(std::string value);
    void LevelFilter(std::vector<bool> actives);
    void DropdownInit();

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    void LateUpdate() override;

    engine::Routine _Start();
    engine::Routine _Open();
    engine::Routine _AddMissingRows();
    void ShowTab(bool ofCourt) const;
    void AddRow(const ProblemPtr& problem);
    void ListCases();
    void OnExpired(const ProblemPtr& problem);
    void OnRevealed();
    void OnLanguageChanged();
    bool Passes(const ProblemUIItem& row) const;
    void ApplyFilters();

    /// By city level: whether it is shown.
    std::vector<bool> levels_;
    engine::RoutineHandle opening_;
};

void BuildProblems(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
