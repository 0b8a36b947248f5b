#pragma once

#include "engine/render/world/Decal.h"

namespace airline {

/// Holds the decal on its object at a set size.
class DecalSizeEd : public engine::Component {
public:
    float size = 5;
    float depth = 10;
    engine::Handle<engine::Decal> projector;

protected:
    void Start() override { projector = Owner().Get<engine::Decal>(); }
    void Update() override { projector->size = {size, size, depth}; }
};

}  // namespace airline
