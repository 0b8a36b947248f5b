#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "sim/Presenter.h"

namespace airline {

/// Gives the routes and the flying airplanes of the rules their looks.
class GlobeView : public engine::Component, public GlobePresenter {
public:
    GlobeView() { MakeCurrent(); }

    /// The templates.
    static void BuildRoad(engine::Object& object);
    /// An airplane of the model that an airplane type names.
    static void BuildAirplane(engine::Object& object, std::string_view model);

    void DrawRoad(LineRoad& road) override;
    void ColorRoad(LineRoad& road, bool active) override;
    void ShowRoad(LineRoad& road, bool shown) override;
};

}  // namespace airline
