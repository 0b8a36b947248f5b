#pragma once

#include <span>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/threads/TransformJobs.h"

namespace airline {

/// A prototype of flight by parallel jobs: in every frame four of them, one after another, move all models
/// towards the origin, turn them and bank them. They run from its update to its late update, and meanwhile
/// the main thread leaves the models and the vectors alone.
class FlightsController : public engine::Component {
public:
    static constexpr float kSpeed = 2;
    static constexpr float kWingSpan = 0.561f;

    struct MoveJob {
        float jobDeltaTime = 0;
        float speed = 0;
        std::span<engine::Vec3> positions;

        void operator()(std::size_t index, engine::Transform& root) const;
    };

    struct LookAtJob {
        std::span<engine::Vec3> rotationTo;

        void operator()(std::size_t index, engine::Transform& root) const;
    };

    struct LookRotationJob {
        float jobDeltaTime = 0;
        std::span<engine::Vec3> rotation;
        std::span<const engine::Vec3> rotationTo;

        void operator()(std::size_t index, engine::Transform& local) const;
    };

    /// Tilts a body by as much as one wing is farther from the origin than the other.
    struct AngleRotationJob {
        float distanceBeetwenWing = 0;
        std::span<const engine::Vec3> posLeftWing;
        std::span<const engine::Vec3> posRightWing;

        void operator()(std::size_t index, engine::Transform& body) const;
    };

    /// With a TestFlightMove on its object.
    engine::Template model;
    int count = 0;

    /// By model; rotations are Euler angles.
    std::vector<engine::Vec3> positions, rotation, rotationTo, posLeftWing, posRightWing;

    /// The models become children of its object, so they last as long as it does.
    void CreateAll(int modelCount);

protected:
    void Start() override { CreateAll(count); }
    void Update() override;
    void LateUpdate() override { FinishJobs(); }
    void OnDisable() override { FinishJobs(); }

private:
    void FinishJobs() { std::exchange(lastJob_, {}).Complete(); }

    std::vector<engine::Transform*> transforms, transformsLocalRotation, transformsAngleRotation;
    std::vector<engine::Transform*> transformsWingLeft, transformsWignRight;
    engine::TransformSet roots_, locals_, bodies_;
    engine::JobHandle lastJob_;
};

}  // namespace airline
