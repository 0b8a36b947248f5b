#pragma once

#include "company/storms/CyclonDatas.h"
#include "company/storms/Huricane.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace airline {

class City;
class SaveSnapshot;

/// Starts, restores and saves the storms. Its thread marks the cities that a storm covers, and starts their
/// recovery when it has passed.
class HuricaneController : public engine::Component {
public:
    static inline engine::Handle<HuricaneController> instance;

    engine::Handle<CyclonDatas> cyclonDatas;
    /// Makes an object with a Huricane.
    engine::Template prefab;
    /// Percent of the days.
    float chanceCreate = 50;

    std::vector<engine::Handle<Huricane>> huricanes;
    /// The records of those storms.
    std::vector<std::shared_ptr<HuricaneSave>> huricanesSaved;
    /// The thread idles during a pause, and ends when it is no longer in use.
    bool isPause = false;
    bool isUse = false;
    bool isLoad = false;

    /// Emitted on the thread, under the world lock, before each pass over the cities. The screens have their
    /// long counts done here; a listener must not touch what is drawn.
    engine::Signal<> passStarted;

    void EveryDay();
    /// On a track drawn at random.
    void MakeHuricane();
    /// Null for a track that is too short to follow.
    Huricane* MakeHuricane(const CyclonData& track);
    void Remove(Huricane& storm);

    // Of the first storm that has the city in its way; null when none has.
    const HuricaneSave::HitCity* GetHitCityHuricane(int cityId) const;
    Huricane* GetHuricane(int cityId) const;
    /// Rounded to one decimal.
    static float DistancePath(std::span<const SerializableVector3> path);

    void StartThread();
    engine::Routine LoadHuricane();
    void Save(SaveSnapshot& snapshot) const;

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    void OnDestroy() override { isUse = false; }

    engine::Routine _Start();
    Huricane& Spawn(const CyclonData& track, std::shared_ptr<HuricaneSave> record);
    engine::Routine CheckCities();
    void Check(City& city) const;
};

}  // namespace airline
