#pragma once

#include "engine/scene/Object.h"

namespace airline {

class City;

/// Makes this object's element stand for a city, whose card shows while the pointer rests on it.
class CityHover : public engine::Component {
public:
    engine::Handle<City> city;
    bool isEnter = false;
    bool isExit = false;
    /// The scaled seconds for which the card outlasts the pointer.
    float timer = 0;

    void OnEnter();
    void OnExit();
    virtual void Click() = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void CloseCard();
};

}  // namespace airline
