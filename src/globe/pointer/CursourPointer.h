#pragma once

#include "engine/render/image/Sprite.h"
#include "engine/scene/Object.h"

namespace airline {

/// Turns the cursor into a hand while it rests on this object's element.
class CursourPointer : public engine::Component {
public:
    /// The hand, in the size that suited the screen when it was first needed.
    static inline engine::Sprite texture;

    /// The hand, or the system's arrow.
    static void ShowHand(bool shown);

protected:
    void Start() override;

private:
    static void LoadTexture();
};

}  // namespace airline
