/*
 * Finds what is under the pointer in each frame, shows the card for it and opens its panel on a
 * click; it also runs the tooltip, the tape's read-out and the calculation badges. Update first
 * settles whether the pointer belongs to the globe, then casts one ray for cities and one for
 * airplanes. The results go to the card methods even when they are null, which is how a card
 * disappears. Other screens can show the city card too, so Update leaves the cards alone while the
 * pointer is off the globe.
 */
#include "screens/hover/HoverCards.h"

#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "globe/Layers.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/pointer/CursourPointer.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "screens/common/Placing.h"
#include "screens/game/GameUI.h"
#include "screens/hover/CalculateRoadUI.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"

namespace airline {
namespace {

constexpr int kCallsBetweenCounts = 60;

/// Gives whether it is shown.
bool ShowWithSound(ui::Element& panel, bool shown) {
    // The old state is read before Show changes it. The sound marks only the step from hidden to
    // shown, so this can be called in every frame.
    if (shown && !panel.IsShown()) SoundManager::Play(SoundManager::kSmallPanel);
    panel.Show(shown);
    return shown;
}

bool WasPressed() {
    return engine::Use<engine::Input>().WasPressed(engine::MouseButton::Left);
}

engine::Object* ObjectUnderPointer(engine::LayerMask mask) {
    const engine::Ray ray =
        engine::Camera::Main()->ScreenPointToRay(engine::Use<engine::Input>().MousePosition());
    const auto hit = engine::Use<engine::Physics>().Raycast(ray, mask);
    return hit ? hit->object : nullptr;
}

// Goes through both passenger lists of the city. A passenger whose last and next destination are
// both the other city counts once, as the two tests are joined by an or.
std::ptrdiff_t CountBoundFor(const City& from, const City& to) {
    const auto isBound = [&to](const Passanger& passenger) {
        return passenger.lastDestinationCityID() == to.id || passenger.nextDestinationCityID() == to.id;
    };
    return std::ranges::count_if(from.saved.passangers, isBound) +
           std::ranges::count_if(from.saved.terminal, isBound);
}

}  // namespace

void HoverCards::Update() {
    const RaycastCamera& builder = *RaycastCamera::instance;
    if (CheckUIRaycast::instance->isRaycastToUI() || GameUI::instance->IsOpenAnyPanel() ||
        builder.isMakeRoad) {
        // The exchange lets this run once, on leaving the globe. Hiding in each frame would take
        // away a card that a row of an open panel has just shown.
        if (std::exchange(isOverGlobe_, false)) HideCards();
        return;
    }
    isOverGlobe_ = true;

    const engine::Object* cityObject = ObjectUnderPointer(layer::kCityPick);
    auto* city = cityObject && !builder.clickMeasure ? cityObject->Find<City>() : nullptr;
    // A city under the pointer holds off the airplanes, also one that is taking off from it right there.
    const bool frameOnCity = city != nullptr;
    const engine::Object* airplaneObject = ObjectUnderPointer(layer::kAirplanePick);
    auto* air = airplaneObject && !frameOnCity && !builder.isMeasure
                    ? airplaneObject->Find<ObjectInScene::Airplane>()
                    : nullptr;
    // This comes after frameOnCity is set, so a city with a hidden marker gets no card but still
    // holds off the airplanes.
    if (city && !CityMarker::Of(*city).IsShown()) city = nullptr;
    ShowHand(city || air);
    OpenSmallPanelCity(city);
    OpenSmallPanelAirplane(air);
    if (city) PointAtCity(*city);
    if (air) PointAtAirplane(*air);
}

void HoverCards::HideCards() {
    OpenSmallPanelCity(nullptr);
    OpenSmallPanelAirplane(nullptr);
    ShowHand(false);
}

void HoverCards::ShowHand(bool shown) {
    // Only a change is passed on. Otherwise each frame would overwrite the cursor that a label's
    // link has set.
    if (std::exchange(showsHand_, shown) != shown) CursourPointer::ShowHand(shown);
}

void HoverCards::PointAtCity(City& city) {
    city.Show(true);
    if (!WasPressed()) return;
    GameUI::instance->OpenPanelCity(city, true);
    // Update would hide the card in the next frame anyway, once it sees the open panel; this does
    // it in the same frame as the click.
    OpenSmallPanelCity(nullptr);
}

void HoverCards::PointAtAirplane(ObjectInScene::Airplane& air) const {
    air.ShowActive(true);
    // An object in the scene may have no airplane set. It gets no card either, and there is
    // nothing to open.
    if (!WasPressed() || !air.airplane) return;
    GameUI::instance->OpenPanelAirplane(air.airplane, false);
    OpenSmallPanelAirplane(nullptr);
    SoundManager::PlayClick();
}

void HoverCards::OpenSmallPanelCity(City* city) {
    // The exchange is reached only while the card is hidden. Pointing at city A, away, and at A
    // again sounds once; A, away, and then B sounds twice. Going straight from A to B is silent
    // and leaves A remembered.
    if (city && !panelSmallCity->IsShown() && std::exchange(cityPanelSound, city) != city) {
        SoundManager::Play(SoundManager::kSmallPanel);
    }
    panelSmallCity->Show(city != nullptr);
    if (!city) return;
    textSmallPanelCity->SetText(city->cityNameLang());
    textSmallNameCountry->SetText(city->GetCountry().nameLang());
    imgFlagSmall->sprite = engine::Sprite::Flag(city->GetCountry().sprite);
    textSmallPanelAirport->SetText(city->airportNameLang());
    textSmallPanelAirportCode->SetText(city->airportCode);
    PlaceBesidePointer(*panelSmallCity);
}

void HoverCards::OpenSmallPanelAirplane(const ObjectInScene::Airplane* air) const {
    const bool shown = ShowWithSound(*panelSmallAirplane, air && air->airplane);
    // The road is marked together with the card, and -1 stands for none. It is safe to read
    // through air when shown is true, since that implies it is not null.
    RaycastCamera::instance->SetActiveRoad(shown, shown ? air->airplane->roadID : -1);
    if (!shown) return;
    textSmallPanelAirplane->SetText(air->airplane->obj->nameAirplane);
    textSmallAirplaneRoad->SetText(air->departureCity->airportCode);
    textSmallAirplaneRoad2->SetText(air->destinationCity->airportCode);
    PlaceBesidePointer(*panelSmallAirplane);
}

void HoverCards::PanelMessage(std::string_view text, bool localization) const {
    // An empty text ends here with the panel hidden, and the label keeps its old words.
    if (!panelMessage || !ShowWithSound(*panelMessage, !text.empty())) return;
    textpanelMessage->SetText(localization ? LocalizationManager::GetWord(text) : std::string(text));
    PlaceBesidePointer(*panelMessage);
}

void HoverCards::PanelMessage(std::string text, bool localization, float timer) {
    // The check takes the closure's copy constructor for the coroutine's own parameters. StartRoutine keeps
    // the captures alive for as long as the routine runs.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    StartRoutine([this, text = std::move(text), localization, timer]() -> engine::Routine {
        PanelMessage(text, localization);
        co_await engine::Seconds(timer);
        PanelMessage("", true);
    });
}

void HoverCards::OpenRoulete(std::string_view distance, const City* city, const City* city2) {
    ShowWithSound(*panelRoulete, !distance.empty());
    textRouleteDistance->SetText(std::string(distance));
    // Without both cities the distance is still updated, but the two rows and the position stay as
    // they were.
    if (!city || !city2) return;

    // Counting walks through all the passengers of both cities, so it is not done on each call. At
    // 0 it counts and sets the counter to 59; the next 59 calls bring that down to 0, and the one
    // after them counts again.
    const bool recount = frameUpdateNumberPassengers <= 0;
    frameUpdateNumberPassengers = (recount ? kCallsBetweenCounts : frameUpdateNumberPassengers) - 1;
    for (const Direction& direction : rouleteDirections) {
        direction.codes->SetText(city->airportCode + " → " + city2->airportCode);
        if (recount) direction.passengers->SetText(std::to_string(CountBoundFor(*city, *city2)));
        // Swapping the local pointers turns the second row around: for A and B the first row reads
        // A → B, the second B → A with the passengers in B bound for A.
        std::swap(city, city2);
    }
    PlaceBesidePointer(*panelRoulete);
}

void HoverCards::ShowCreateRoad(std::string_view value) const {
    // GameUI takes the visibility of this panel as the sign that route mode is on.
    panelChooseRoad->Show(!value.empty());
    textMessageChooseRoad->SetText(std::string(value));
}

void HoverCards::CreateOpenCalculateUI() {
    engine::EraseDead(itemsCalculate);
    itemsCalculate.emplace_back(CalculateRoadUI::Create(parentLeftTopUI->Owner()));
}

void HoverCards::DestroyCalculateRoad() {
    // The badges remove themselves, so handles of dead ones must be dropped before the loop uses
    // the rest. Hide only starts the collapse, and a badge's handle stays in the list until a
    // later call clears it out.
    engine::EraseDead(itemsCalculate);
    for (const auto& badge : itemsCalculate) badge->Hide();
}

}  // namespace airline
