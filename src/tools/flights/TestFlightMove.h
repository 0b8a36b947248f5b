#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace airline {

/// Names the pivots of an airplane model for both flight rigs. With `isNotJob` it also flies the model along
/// its path, one point back, to the last point again, and stops there.
class TestFlightMove : public engine::Component {
public:
    /// The share of the way to its heading that a model turns in a second.
    static constexpr float kTurnRate = 6;

    /// In the parent's space.
    std::vector<engine::Vec3> path;
    engine::Vec3 nextPoint{0};
    float speed = 1;
    /// The last point reached. It counts on past the end of the path.
    int currentPoint = 0;
    engine::Handle<engine::Object> local;
    engine::Handle<engine::Object> local2;
    engine::Handle<engine::Object> body;
    bool isNotJob = false;

protected:
    void Start() override;
    void Update() override;

private:
    void HeadFor(int index);
};

}  // namespace airline
