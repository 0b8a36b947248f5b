#pragma once

#include "engine/render/world/Drawable.h"

namespace airline {

/// The sight that closes in on a place of the globe, to show the player where to look.
class MapTarget : public engine::Drawable {
public:
    static inline engine::Handle<MapTarget> instance;

    static MapTarget& AddTo(engine::Object& scene);

    void ShowAt(engine::Vec3 place);

    void Draw(const engine::WorldCanvas& canvas) override;

private:
    void Awake() override { instance = this; }
    void Update() override;

    /// Real seconds since it was shown.
    float age_ = 0;
};

}  // namespace airline
