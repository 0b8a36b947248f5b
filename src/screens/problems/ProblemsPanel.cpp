#include "screens/problems/ProblemsPanel.h"

#include "app/flow/Fade.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/problems/MyProblems.h"
#include "screens/common/ListPage.h"
#include "screens/problems/ProblemCourtUI.h"
#include "screens/problems/ProblemUIItem.h"

namespace airline {
namespace {

constexpr std::size_t kRowsPerFrame = 20;

}  // namespace

engine::Routine ProblemsPanel::_Start() {
    MyProblems& inbox = *MyProblems::instance;
    // The check takes the parameters of lambdas in a coroutine for the coroutine's own.
    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
    inbox.appeared.Connect(*this, [this](const ProblemPtr& problem) {
        if (panel->IsShown()) AddRow(problem);
    });
    inbox.expired.Connect(*this, [this](const ProblemPtr& problem) { OnExpired(problem); });
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    inbox.revealed.Connect(*this, [this] { OnRevealed(); });
    inbox.lossReported.Connect(*this, [this] { badge->Show(); });
    LocalizationManager::languageChanged.Connect(*this, [this] { OnLanguageChanged(); });

    co_await engine::Until([] { return MyProblems::instance->isLoad; });
    badge->Show(!MyProblems::instance->problems.empty());
    toggleNotification->Show(MyProblems::NoticesOn());
    DropdownInit();
}

void ProblemsPanel::LateUpdate() {
    if (!panel->IsShown()) return;
    const auto isListed = [](const auto& row) { return row && row->parent->IsShown(); };
    // A dismissed row is gone at the end of its frame, and an answered one only tells how it ended.
    const auto awaitsAnswer = [](const auto& row) {
        return row && !row->Owner().IsDoomed() && row->problem->IsInInbox();
    };
    const bool listsNone = !loading->IsShown() && std::ranges::none_of(listItems, isListed);
    // Rows that the filters hide must not read as an inbox with nothing in it.
    const bool hidesSome = std::ranges::any_of(listItems, awaitsAnswer);
    noteNoProblems->Show(listsNone && !hidesSome);
    noteNoMatch->Show(listsNone && hidesSome);
}

void ProblemsPanel::Open() {
    if (Fade::list.empty()) SoundManager::PlayClick();
    panel->Show();
    badge->Hide();
    ShowTab(false);
    opening_.Stop();
    opening_ = StartRoutine(_Open());
}

engine::Routine ProblemsPanel::_Open() {
    loading->Show();
    parent->opacity = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a lambda's, not the coroutine's
    DestroyRows(listItems, [](const ProblemUIItem& row) { return !row.problem->IsInInbox(); });
    co_await engine::EndOfFrame();
    co_await _AddMissingRows();
    loading->Hide();
    parent->opacity = 1;
    ApplyFilters();
}

engine::Routine ProblemsPanel::_AddMissingRows() {
    // A copy, because problems are raised while this waits.
    const std::vector<ProblemPtr> problems = MyProblems::instance->problems;
    std::size_t rowsAtLastWait = listItems.size();
    for (const ProblemPtr& problem : problems) {
        AddRow(problem);
        if (listItems.size() < rowsAtLastWait + kRowsPerFrame) continue;
        co_await engine::EndOfFrame();
        rowsAtLastWait = listItems.size();
    }
}

void ProblemsPanel::AddRow(const ProblemPtr& problem) {
    const auto showsIt = [&problem](const auto& row) { return row && row->problem == problem; };
    if (!problem->IsInInbox() || std::ranges::any_of(listItems, showsIt)) return;

    ProblemUIItem& row = ProblemUIItem::Create(parent->Owner());
    // A saved problem may name a kind or a city that is gone. That costs its row only.
    if (!engine::Guarded([&] { row.Set(problem); })) return DestroyRow(row);
    listItems.emplace_back(row);
    row.parent->Show(Passes(row));
}

void ProblemsPanel::OnExpired(const ProblemPtr& problem) {
    DestroyRows(listItems, [&problem](const ProblemUIItem& row) { return row.problem == problem; });
    if (parentCourt->Owner().IsActiveInHierarchy()) ListCases();
}

void ProblemsPanel::OnRevealed() {
    if (!panel->IsShown()) return badge->Show();
    // Their timers run from now on, so they must not wait for the next opening.
    StartRoutine(_AddMissingRows());
    if (panelCourt->IsShown()) ListCases();
}

void ProblemsPanel::OnLanguageChanged() {
    DropdownInit();
    DestroyRows(listItems);
    if (panel->IsShown()) panelCourt->IsShown() ? OpenCourt() : Open();
}

void ProblemsPanel::ShowTab(bool ofCourt) const {
    panelMain->Show(!ofCourt);
    panelCourt->Show(ofCourt);
    btnMain->SetInteractable(ofCourt);
    btnCourt->SetInteractable(!ofCourt);
}

void ProblemsPanel::OpenCourt() {
    SoundManager::PlayClick();
    ShowTab(true);
    ListCases();
}

void ProblemsPanel::ListCases() {
    DestroyRows(problemCourtList);
    const auto addRow = [this] {
        return problemCourtList.emplace_back(ProblemCourtUI::Create(parentCourt->Owner()));
    };
    for (const ProblemHistory& history : MyProblems::instance->history) addRow()->SetHistory(history);

    const auto addCase = [&addRow](std::string_view kindId, const char* titleKey) {
        CourtCase pending = CourtCase::Pending(kindId);
        if (!pending.problems.empty()) addRow()->Set(std::move(pending), titleKey);
    };
    addCase(problem_kind::kLostBaggage, text::kCaseLostBaggage);
    addCase(problem_kind::kEmergency, text::kCaseEmergency);
    noteNoCases->Show(problemCourtList.empty());
}

void ProblemsPanel::HideAll() {
    std::vector<ProblemPtr> listed;
    // An answered row keeps telling its outcome until the panel is opened again.
    DestroyRows(listItems, [&listed](const ProblemUIItem& row) {
        const bool isCleared = row.parent->IsShown() && row.problem->IsInInbox();
        if (isCleared) listed.push_back(row.problem);
        return isCleared;
    });
    MyProblems::instance->Clear(listed);
    SoundManager::PlayClick();
}

void ProblemsPanel::ToggleN() const {
    toggleNotification->Show(!toggleNotification->IsShown());
    MyProblems::SetNoticesOn(toggleNotification->IsShown());
}

}  // namespace airline
