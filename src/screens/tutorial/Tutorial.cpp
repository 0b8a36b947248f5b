/*
 * Runs the lesson window and keeps each lesson's progress in the save. Open remembers the lesson
 * by pointer and shows its first page, and the window's buttons then act on that lesson through
 * ShowPage, Skip and Close. These need an earlier Open, and the lesson must outlive its time on
 * screen. SetRoute and FinishRoute narrow the globe for the first route and restore it.
 */
#include "screens/tutorial/Tutorial.h"

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/render/world/Camera.h"
#include "globe/camera/RotateCamera.h"
#include "globe/view/CityMarker.h"
#include "screens/game/GameUI.h"
#include "screens/hover/HoverCards.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr std::string_view kFirstCity = "RIX";
constexpr std::string_view kSecondCity = "VNO";
constexpr float kFirstRouteZoom = 4.5f;
constexpr float kTextWidthAlone = 535;
constexpr float kTextWidthBesidePicture = 298;

}  // namespace

int Tutorial::TutItem::Progress() const {
    return PlayerSave::GetInt(Utils::GameKey("_tut_" + name));
}

void Tutorial::TutItem::SetProgress(int progress) const {
    PlayerSave::SetInt(Utils::GameKey("_tut_" + name), progress);
}

engine::Routine Tutorial::_Welcome() {
    co_await engine::Seconds(1);
    if (startGame.Progress() == 0) Open(startGameMobile);
    startGame.SetProgress(1);
}

void Tutorial::Open(const TutItem& item) {
    currentItem = &item;
    panel->Show();
    title->SetText(LocalizationManager::GetWord(item.title));
    btnSkip->Show(item.callbackClose != nullptr);
    ShowPage(0);
    StartRoutine(_Focus());
}

void Tutorial::OpenOnce(const TutItem& item) {
    if (item.Progress() == 0) Open(item);
}

engine::Routine Tutorial::_Focus() {
    btnBack->Select();
    co_await engine::Seconds(kFocusDelay);
    (btnNext->IsShown() ? btnNext : btnClose)->Select();
}

void Tutorial::ShowPage(int page) {
    const int last = static_cast<int>(currentItem->list.size()) - 1;
    // Back and Next ask for a page without checking that it exists, and the clamp stops them at
    // the ends. With four pages, Next on the last asks for 4, stays at 3 and shows "4 / 4". A
    // lesson needs at least one page, or the bounds would cross.
    current = std::clamp(page, 0, last);
    const auto& [key, sprite] = currentItem->list.at(current);
    text->SetText(LocalizationManager::GetWord(key));
    text->EditLayout().width = sprite ? kTextWidthBesidePicture : kTextWidthAlone;
    pageNumber->SetText(fmt::format("{} / {}", current + 1, last + 1));

    const bool isIcon = sprite.GetKind() == engine::Sprite::Kind::Icon;
    image->Parent()->Show(static_cast<bool>(sprite));
    image->sprite = sprite;
    image->style.fit = isIcon ? engine::SpriteStyle::Fit::Contain : engine::SpriteStyle::Fit::Cover;
    // An empty height takes back the fixed one that an icon page may have set before.
    image->EditLayout().height = isIcon ? std::optional(2 * ui::kTouch) : std::nullopt;

    btnBack->Show(current > 0);
    btnNext->Show(current < last);
    btnClose->Show(current == last);
    // Next has just been hidden, so the selection moves to a button that is still there.
    if (current == last) btnClose->Select();
}

void Tutorial::Skip() const {
    // Replaces only 0, so a step that a lesson has already counted is not set back to 1.
    if (currentItem->Progress() == 0) currentItem->SetProgress(1);
}

void Tutorial::Close() const {
    if (currentItem->callbackClose) currentItem->callbackClose();
}

void Tutorial::StartCloseCallback() const {
    CanvasTutorial::instance->Open(LocalizationManager::GetWord(currentItem->keyNext), false, 0,
                                   CanvasTutorial::Anchor::Bottom, currentItem->duplicates);
}

void Tutorial::Shop() {
    OpenOnce(shop);
    CanvasTutorial::instance->Dismiss();
}

// Returns before it changes anything if the first city is missing or takes only lower classes than
// the airplane's: a class 2 airplane and a city that takes up to 1 leave the globe as it was.
void Tutorial::SetRoute() {
    const airline::City* first = Hub().FindCity(kFirstCity);
    if (!first || GameUI::instance->currentAirplane->obj->classFlight > first->saved.classFlightTake) return;
    GameUI::instance->hoverCards->btnCloseChooseRoad->Hide();
    for (const auto& each : Hub().cities)
        CityMarker::Of(*each).Show(each == first || each->airportCode == kSecondCity);
    RotateCamera::instance->ToTarget(&first->GetTransform());
    RotateCamera::instance->mainCamera->orthographicSize = kFirstRouteZoom;
}

// A marker returns only if the toggle for its city's level reads 0 in the save, so levels that are
// switched off stay hidden.
void Tutorial::FinishRoute() {
    GameUI::instance->hoverCards->btnCloseChooseRoad->Show();
    for (const auto& each : Hub().cities)
        CityMarker::Of(*each).Show(PlayerSave::GetInt(CityLevelToggleKey(each->level)) == 0);
}

}  // namespace airline
