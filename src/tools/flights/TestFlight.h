#pragma once

#include "engine/scene/Template.h"
#include "tools/flights/TestFlightMove.h"

namespace airline {

/// The rig to compare FlightsController with: its models fly a list of points by themselves, on the main
/// thread.
class TestFlight : public engine::Component {
public:
    /// The place for moving these models by a job as well. It is never scheduled.
    struct MoveJob {
        float jobDeltaTime = 0;
        std::vector<float> graphs;
        std::vector<int> successorMatrix;
        std::vector<float> outputDistance;

        void Execute() const {}
    };

    std::vector<engine::Handle<engine::Object>> points;
    /// With a TestFlightMove on its object.
    engine::Template model;
    int count = 0;
    std::vector<engine::Handle<engine::Object>> flights;

protected:
    void Start() override {
        for (int i = 0; i < count; ++i) {
            engine::Object& flight = model.Instantiate(Owner());
            flights.emplace_back(flight);
            auto& path = flight.Get<TestFlightMove>().path;
            for (const auto& point : points) path.push_back(point->transform.localPosition);
            flight.SetActive(true);
        }
    }
};

}  // namespace airline
