#pragma once

#include <span>

#include "company/storms/HuricaneSave.h"
#include "company/storms/StormsData.h"
#include "engine/render/world/Decal.h"
#include "engine/scene/Object.h"

namespace airline {

struct CyclonData;

/// One storm. It grows, follows its track and fades, and keeps an estimate for each city in its way.
class Huricane : public engine::Component {
public:
    /// Adds a storm and its spinning picture to an empty object.
    static Huricane& AddTo(engine::Object& object, const StormsData& data);

    /// Its width is the storm's size.
    engine::Handle<engine::Decal> projector;
    /// The first replaces the projector's own material north of the equator.
    std::vector<engine::DecalMaterial> mat;
    /// What spins.
    engine::Handle<engine::Object> parent;
    float speed = 1;
    float speedRotate = 0;
    float speedBeginAndFinish = 1;

    std::shared_ptr<HuricaneSave> saved = std::make_shared<HuricaneSave>();
    std::string nameHuricane;
    std::vector<SerializableVector3> path;
    SerializableVector3 nextPoint;
    /// South of the equator, where storms spin the other way.
    bool isRight = false;
    /// What the picture grows or shrinks towards.
    engine::Vec3 size{0};
    /// 1 once it has run for a frame.
    int frame = 0;

    /// Puts it on `track`, where `record` says.
    void Place(const CyclonData& track, std::shared_ptr<HuricaneSave> record);

    float radius() const { return saved->radius * 0.5f; }
    /// Null for a city that is not in its way.
    const HuricaneSave::HitCity* FindHit(int id) const;
    bool HasCity(int id) const { return FindHit(id) != nullptr; }
    /// The length of `list` from the storm's last stretch up to the point before `lastPoint`.
    float DistancePath(std::span<const SerializableVector3> list, int lastPoint) const;

private:
    void Start() override { StartRoutine(_Start()); }
    void Update() override;

    engine::Routine _Start();
    void ListCities(float reach);
    void EstimateHits();
    void Move(float hours);
    void AimAtNextPoint();
    bool IsNearTheEnd() const;
};

}  // namespace airline
