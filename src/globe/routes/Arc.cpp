/*
 * Turns the straight chord between two points into a raised path over the globe, and judges how
 * much of it lies over the sea. Sample casts one ray per step towards the world's origin and puts
 * the ground it finds, lifted by the curve, into an Arc. If asked, IsOcean casts the same ray at a
 * second surface and compares its texture's colour with that of the sea. Between then swaps in the
 * exact ends for drawing.
 */
#include "globe/routes/Arc.h"

#include "engine/math/Checked.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/world/MeshRenderer.h"

namespace airline {

using engine::Vec3;

float Arc::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

std::vector<Vec3> Arc::Between(Vec3 start, Vec3 end) const {
    std::vector<Vec3> line = points;
    // at() throws on an empty arc, so back() is not reached without a point.
    line.at(0) = start;
    line.back() = end;
    return line;
}

Arc ArcSampler::Sample(Vec3 start, Vec3 end, bool countOcean) const {
    Arc arc;
    for (int i = 0; i < resolutionRoad; ++i) {
        // With 5 steps the shares are 0, 0.2, 0.4, 0.6 and 0.8.
        const float share = static_cast<float>(i) / static_cast<float>(resolutionRoad);
        const Vec3 sample = engine::Lerp(start, end, share);
        const Vec3 up = engine::Normalized(sample);
        const engine::Ray down{sample + up * heightRay, -up};
        const auto ground = engine::Use<engine::Physics>().Raycast(down, layerMaskEarth);
        arc.points.push_back(ground ? ground->point + up * roadCurve.Evaluate(share) * maxHeighRoad
                                    : Vec3(0));
        if (countOcean && IsOcean(down)) ++arc.oceanSamples;
    }
    return arc;
}

bool ArcSampler::IsOcean(const engine::Ray& ray) const {
    const auto hit = engine::Use<engine::Physics>().Raycast(ray, layerMaskForGetPixel);
    if (!hit) return false;
    const engine::Color texel = GetPixelColorFromTexture(*hit, hit->object->Get<engine::MeshRenderer>());
    const engine::Vec4 difference = texel.ToVec4() - hitColor.ToVec4();
    // Alpha counts too: the four channels together may differ by less than 0.00001.
    return glm::dot(difference, difference) < 1e-10f;
}

engine::Color ArcSampler::GetPixelColorFromTexture(const engine::RaycastHit& hit,
                                                   const engine::MeshRenderer& renderer) {
    const auto& texture = renderer.material.mainTexture;
    if (!texture) throw std::runtime_error("the object \"" + hit.object->name + "\" has no texture to read");
    const engine::Vec2 texel = hit.textureCoord * engine::Vec2(texture->Width(), texture->Height());
    return texture->GetPixel(engine::Truncate(texel.x), engine::Truncate(texel.y));
}

}  // namespace airline
