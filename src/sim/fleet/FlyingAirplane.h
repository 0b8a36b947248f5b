#pragma once

#include <span>

#include "app/pool/PooledObject.h"
#include "engine/scene/Object.h"
#include "sim/fleet/Airplane.h"

namespace airline {
class City;
}

namespace airline::ObjectInScene {

/// An airplane in the air. It comes from the pool, flies its record's path, and hands the record to the city
/// at the end of it.
class Airplane : public PooledObject {
public:
    int id = 0;
    AirplanePtr airplane;
    engine::Handle<City> destinationCity;
    engine::Handle<City> departureCity;
    /// The path point that was reached last, and the one it is flying to.
    int currentPoint = 0;
    engine::Vec3 nextPoint{0};
    bool isMove = false;

    /// Turns towards the next point: its forward axis is the heading.
    engine::Handle<engine::Object> parent;
    /// Banks inside `parent`, and holds the plain and the highlighted picture.
    engine::Handle<engine::Object> body;
    engine::Handle<engine::Object> bodyObject;
    engine::Handle<engine::Object> bodyObjectActive;
    engine::Handle<engine::Component> boxCollider;
    /// The centre of the globe.
    engine::Vec3 targetLookAt{0};
    float speedRotate = 12;
    float dstBeetwenWings = 0.5f;
    /// Real seconds of highlight left.
    float timerActiveBody = 0;

    /// Adds the component and its bare objects; the globe adds the pictures and the collider.
    static Airplane& AddTo(engine::Object& object);
    /// Takes one from the pool for a record whose path and cities are set.
    static Airplane& Launch(const AirplanePtr& record, engine::Vec3 position);

    void ShowInMap(bool value);
    void HideView(bool value) { ShowInMap(!value); }
    /// The highlight lasts a moment: call this in every frame.
    void ShowActive(bool value);

    static engine::Vec3 GetClosest(engine::Vec3 point, std::span<const SerializableVector3> points);
    /// The index of this point in the path, or -1.
    int GetPoint(engine::Vec3 point) const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    engine::Routine _Start();
    void ChooseFirstPoint();
    void Aim();
    void Wear(float hours) const;
    void PassPoint();
    void Fly(float hours);
    engine::Quat Heading() const;
    void Bank();

    float bank_ = 0;
};

}  // namespace airline::ObjectInScene
