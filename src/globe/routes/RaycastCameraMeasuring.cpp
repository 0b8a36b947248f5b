/*
 * Works the measuring tape, and surveys the city pairs for developers. Update calls Measure while
 * the button is held: it starts at a city, then stretches the line to the pointer and shows the
 * length with the nearest city, until EndMeasure takes the line away. MeasureAllPairs samples the
 * same kind of arc without a pointer and writes to the same distance fields.
 */
#include "app/SettingKeys.h"
#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "engine/core/Log.h"
#include "globe/Presenter.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/routes/RaycastCamera.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr int kFramesBetweenTicks = 7;

// In kilometres, for the developers' count of city pairs.
constexpr float kLongestSeaCrossing = 4000;
constexpr float kLongestRoute = 17000;

std::string DistanceText(float kilometres) {
    if (PlayerSave::GetInt(setting::kMeasure) != 0) {
        return StringExtensions::ToImperial(kilometres) + LocalizationManager::GetWord(text::kMiles);
    }
    return Format(kilometres, "F0") + LocalizationManager::GetWord(text::kKilometres);
}

}  // namespace

void RaycastCamera::Measure(const engine::RaycastHit& hit) {
    City* pressed = hit.object->Find<City>();
    // This runs for as long as the button is held, so a press on bare ground starts the tape once
    // the pointer slides onto a city.
    if (pressed && !isMeasure && !CheckUIRaycast::IsPointerOnInterface()) {
        city = pressed;
        drawingLine_ = NewLine(colorMeasure);
        isMeasure = true;
    }
    if (!city) return;

    Tick(hit.point);
    City* nearest = GetClosest(hit.point, Hub().cities);
    if (nearest) nearest->Show(true);
    Stretch(hit.point, false);
    textMeasure = DistanceText(realDistance);
    ControlsPresenter::Current().OpenRoulete(textMeasure, city.Get(), nearest);
}

void RaycastCamera::Tick(engine::Vec3 point) {
    // The counter is 1 when a call that ticks returns, so the seventh call after it is the first
    // that may tick again. It goes on rising while the pointer rests.
    if (frameRouleteSound >= kFramesBetweenTicks &&
        glm::distance(point, lastRouletePosition) > dstRouleteSound) {
        SoundManager::Play(SoundManager::kRoulette);
        lastRouletePosition = point;
        frameRouleteSound = 0;
    }
    ++frameRouleteSound;
}

void RaycastCamera::EndMeasure() {
    ControlsPresenter::Current().OpenRoulete("", nullptr, nullptr);
    DropLine();
    isMeasure = false;
}

void RaycastCamera::MeasureAllPairs() {
    for (const auto& from : Hub().cities) {
        for (const auto& to : Hub().cities) {
            if (from == to) continue;
            const Arc arc = Sample(from->Position(), to->Position(), true);
            colorOcean = arc.oceanSamples;
            currentDistance = arc.Length();
            realDistance = currentDistance * Utils::CooficientRealWorld;
            // Both must hold: 5000 km over land stays, and so does 3000 km over water. With 5
            // samples, 2 over the sea are enough, as 5 / 4 gives 1.
            if (realDistance > kLongestSeaCrossing && CrossesOcean(colorOcean)) continue;

            NewLine(colorCreated.WithAlpha(currentAlphaRoute)).positions = arc.points;
            if (realDistance > kLongestRoute) {
                engine::log::Info("real distance: {}, currentDistance: {}, name 1: {}, name 2: {}",
                                  realDistance, currentDistance, from->cityName, to->cityName);
            } else {
                // The loops meet a pair from either end, so one pair can add 2.
                ++countAllCity;
            }
        }
    }
    engine::log::Info("city with less distance 17k is {}", countAllCity);
}

}  // namespace airline
