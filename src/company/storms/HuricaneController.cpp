/*
 * Keeps the list of running storms and the list of their records in step, and tells cities when a
 * storm covers or leaves them. Spawn adds to both lists and Remove takes from both, whether a
 * storm comes from a save, the daily draw or a given track. Once loading is done, _Start revives
 * the saved storms and then starts the worker, which visits the cities one after another and
 * compares each with the estimates that the storms keep up to date.
 */
#include "company/storms/HuricaneController.h"

#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

using namespace std::chrono_literals;

constexpr auto kStormsKey = "_huricane";
constexpr auto kPausePoll = 3ms;
constexpr auto kRestAfterCity = 4ms;

// For a track of 10 points, 0 to 9 are accepted. A storm that has finished its drift back stands
// at 10, so its record is not revived.
bool CanFollow(const CyclonData& track, int fromPoint) {
    return track.pos.size() >= 2 && fromPoint >= 0 && fromPoint < engine::Count(track.pos);
}

}  // namespace

engine::Routine HuricaneController::_Start() {
    co_await engine::Until([this] { return isLoad; });
    // The list is emptied first because Spawn appends each revived record to it again. Records
    // that are skipped here thereby drop out of the next save.
    for (const auto& record : std::exchange(huricanesSaved, {})) {
        const CyclonData* track = record ? cyclonDatas->GetData(record->idHuricane) : nullptr;
        if (!track || !CanFollow(*track, record->currentPoint)) continue;
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a lambda's
        std::erase_if(record->hitCities, [](const auto& hit) { return !Hub().GetCityById(hit.idCity); });
        Spawn(*track, record);
    }
    isPause = false;
    isUse = true;
    // The flag must be set before the worker starts, or its loop would end at once.
    StartThread();
}

void HuricaneController::EveryDay() {
    if (Hub().isRelaxingMode) return;
    // At a chance of 50 a draw of 49 starts a storm and a draw of 50 does not.
    if (chanceCreate > static_cast<float>(engine::Random::Range(0, 100))) MakeHuricane();
}

void HuricaneController::MakeHuricane() {
    // A drawn track that is too short is not replaced by another draw, so no storm comes of it.
    if (!cyclonDatas->data.empty()) MakeHuricane(engine::Random::Pick(cyclonDatas->data));
}

Huricane* HuricaneController::MakeHuricane(const CyclonData& track) {
    if (!CanFollow(track, 0)) return nullptr;
    Huricane& storm =
        Spawn(track, std::make_shared<HuricaneSave>(HuricaneSave{
                         .idHuricane = track.id, .position = CyclonData::GPSLocation(track.pos.front())}));
    // The path is filled by Place, so its length can be measured only after Spawn.
    storm.saved->distance = DistancePath(storm.path);
    return &storm;
}

Huricane& HuricaneController::Spawn(const CyclonData& track, std::shared_ptr<HuricaneSave> record) {
    auto& storm = prefab.Instantiate(Owner()).Get<Huricane>();
    storm.Place(track, record);
    huricanes.emplace_back(storm);
    huricanesSaved.push_back(std::move(record));
    return storm;
}

void HuricaneController::Remove(Huricane& storm) {
    std::erase(huricanes, &storm);
    // The record is found by identity, through the pointer it shares with the storm, so this must
    // come before the object is destroyed. A record left behind would be saved and revived.
    std::erase(huricanesSaved, storm.saved);
    storm.Owner().Destroy();
}

Huricane* HuricaneController::GetHuricane(int cityId) const {
    const auto found =
        std::ranges::find_if(huricanes, [&](const auto& storm) { return storm->HasCity(cityId); });
    return found == huricanes.end() ? nullptr : found->Get();
}

const HuricaneSave::HitCity* HuricaneController::GetHitCityHuricane(int cityId) const {
    const Huricane* storm = GetHuricane(cityId);
    return storm ? storm->FindHit(cityId) : nullptr;
}

float HuricaneController::DistancePath(std::span<const SerializableVector3> path) {
    return GameController::DistancePath(path);
}

void HuricaneController::StartThread() {
    StartWorker("Huricane check city", engine::Priority::Lowest, CheckCities());
}

engine::Routine HuricaneController::CheckCities() {
    while (isUse) {
        if (!isPause) passStarted.Emit();
        if (isPause || Hub().cities.empty()) {
            // Without this wait the loop would spin while there is nothing to check.
            co_await engine::sleep(kPausePoll);
            continue;
        }
        // The count is read anew for each city, because the list may change during the rests. With
        // 100 cities the rests alone make a pass last at least 0.4 seconds.
        for (int id = 0; id < engine::Count(Hub().cities); ++id) {
            engine::Guarded([&] { Check(Hub().CityAt(id)); });
            co_await engine::sleep(kRestAfterCity);
        }
    }
}

void HuricaneController::Check(City& city) const {
    const Huricane* storm = GetHuricane(city.id);
    if (!storm || storm->frame == 0) return;
    // FindHit cannot be null here, as GetHuricane picks only storms that list the city.
    if (storm->FindHit(city.id)->timeToHit == HuricaneSave::HitCity::kInside) {
        city.saved.hadHuricane = true;
        city.saved.maxPower = std::max(city.saved.maxPower, storm->saved->power());
    } else if (city.saved.hadHuricane) {
        // The flag makes this happen once per passage: it is set while the city is covered and
        // cleared here, so the next pass finds nothing to end.
        city.CallbackEndHuricane(storm);
        city.saved.hadHuricane = false;
    }
}

engine::Routine HuricaneController::LoadHuricane() {
    // The records wait in this list until _Start takes them, which it does once isLoad is set.
    return LoadRecord(kStormsKey, &huricanesSaved);
}

void HuricaneController::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(kStormsKey, huricanesSaved);
}

}  // namespace airline
