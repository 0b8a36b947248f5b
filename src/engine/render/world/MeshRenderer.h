#pragma once

#include <memory>

#include "engine/render/world/Drawable.h"
#include "engine/render/world/Mesh.h"

namespace engine {

class Bitmap;

/// How a mesh's surface looks: the product of its colour, its texture and the mesh's vertex colours.
struct Material {
    Color color = kWhite;
    /// It stays in memory, so its texels can be read as well as drawn.
    std::shared_ptr<const Bitmap> mainTexture;
    /// How far surfaces darken as they turn from the camera; 0 leaves them flat.
    float shading = 0;
    /// The strength of a diagonal hatching, which marks a selection.
    float stripes = 0;
};

/// Draws a mesh. Meshes hide one another by depth, except those of a translucent material.
class MeshRenderer : public Drawable {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    /// To change a mesh, put a new one in its place.
    std::shared_ptr<const Mesh> mesh;
    Material material;

    void Draw(const WorldCanvas& canvas) override;

private:
    struct OnCard;
    std::unique_ptr<OnCard> onCard_;
};

}  // namespace engine
