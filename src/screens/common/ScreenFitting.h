#pragma once

#include <array>
#include <vector>

#include "engine/ui/Element.h"

namespace airline {

/// Scales the canvas on its object by the width that the screen has at the start.
class SizePanel : public engine::Component {
public:
    /// For small, large and very large screens.
    std::array<float, 3> index{1, 1, 1};
    float value = 1;

private:
    void Start() override;
    void Update() override;
};

/// Enlarges the canvas on its object on a tall screen, and moves its content in from the left edge.
class UISize : public engine::Component {
public:
    bool isMoveLeftBySizeScreen = false;
    bool isMoveLeftOnMobile = false;

private:
    void Start() override;
};

/// Hides the gamepad's hints in a row of buttons, and gives their room to the rest.
class SwitchHeaderButtons : public engine::Component {
public:
    std::vector<engine::Handle<ui::Element>> btnsJoy;

private:
    void Start() override;
};

}  // namespace airline
