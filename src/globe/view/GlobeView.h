#pragma once

#include "engine/scene/Object.h"
#include "sim/Presenter.h"

namespace airline {

/// Gives the routes and the flying airplanes of the rules their looks.
class GlobeView : public engine::Component, public GlobePresenter {
public:
    GlobeView() { MakeCurrent(); }

    /// The templates.
    static void BuildRoad(engine::Object& object);
    static void BuildAirplane(engine::Object& object);

    void DrawRoad(LineRoad& road) override;
    void ColorRoad(LineRoad& road, bool active) override;
    void ShowRoad(LineRoad& road, bool shown) override;
    void DressAirplane(ObjectInScene::Airplane& flying, int airplaneClass) override;
};

}  // namespace airline
