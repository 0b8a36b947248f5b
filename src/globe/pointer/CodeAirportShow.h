#pragma once

#include "engine/scene/Object.h"

namespace airline {

class City;

/// Makes this object's element, an airport code, show its city's card when hovered and open the city when
/// clicked.
class CodeAirportShow : public engine::Component {
public:
    engine::Handle<City> city;
    bool isEnter = false;
    bool isExit = false;
    /// The scaled seconds for which the card outlasts the pointer.
    float timer = 0;

    void OnEnter();
    void OnExit();
    void Click();

protected:
    void Awake() override;
    void Update() override;

private:
    void CloseCard();
};

}  // namespace airline
