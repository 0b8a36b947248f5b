#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/physics/Physics.h"

namespace engine {
class MeshRenderer;
}

namespace airline {

/// The way from one point of the globe to another, sampled.
struct Arc {
    /// They stop one step short of the end.
    std::vector<engine::Vec3> points;
    /// How many of them lie over the sea.
    int oceanSamples = 0;

    /// In globe units, up to the last sample.
    float Length() const;
    /// The line as it is drawn and flown: the samples, with these two in place of the first and the last.
    std::vector<engine::Vec3> Between(engine::Vec3 start, engine::Vec3 end) const;
};

/// Lays arcs over the globe: it drops evenly spaced points of the straight chord onto the ground, and lifts
/// them.
struct ArcSampler {
    int resolutionRoad = 5;
    /// An arc's height is this times `roadCurve`, which runs from 0 at its start to 1 at its end.
    float maxHeighRoad = 1;
    engine::Curve roadCurve;
    /// How far outside a sample its ray starts. The middle of a long chord lies deep in the ground.
    float heightRay = 5;
    engine::LayerMask layerMaskEarth = 0;
    /// The surface whose texture has the colour `hitColor` over the sea.
    engine::LayerMask layerMaskForGetPixel = 0;
    engine::Color hitColor;

    Arc Sample(engine::Vec3 start, engine::Vec3 end, bool countOcean) const;
    bool IsOcean(const engine::Ray& ray) const;
    bool CrossesOcean(int oceanSamples) const { return oceanSamples > resolutionRoad / 4; }

    static engine::Color GetPixelColorFromTexture(const engine::RaycastHit& hit,
                                                  const engine::MeshRenderer& renderer);
};

}  // namespace airline
