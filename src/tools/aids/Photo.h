#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace airline {

/// Saves a screenshot at twice the screen's resolution whenever K is pressed.
class Photo : public engine::Component {
public:
    /// The folder that the pictures go to.
    std::string path = ".";
    std::string namePhoto = "temp";
    /// Asks for one picture.
    bool takeHiResShot = false;
    /// Asks for a picture in every frame.
    bool doIt = false;

    void TakeHiResShot() { takeHiResShot = true; }
    void MakeP();
    /// Ends in the current minute and second. The size has no effect.
    std::string ScreenShotName(int width = 0, int height = 0) const;
    /// A developer picked this object in the editor: `doIt` then gives a single picture.
    void OnSelected();

protected:
    void LateUpdate() override;
};

}  // namespace airline
