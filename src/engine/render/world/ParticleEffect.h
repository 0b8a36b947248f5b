#pragma once

#include <deque>

#include "engine/math/Color.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// Streaks that are born on a disc about the object's forward axis and fly straight on, in the object's
/// space. They follow real time, so the effect looks the same at every time scale.
class ParticleEffect : public Drawable {
public:
    float perSecond = 100;
    float lifetime = 1;
    float radius = 1;
    Vec3 velocity = kForward;
    /// A streak is as long as the way that it flies in this many seconds.
    float trail = 0.1f;
    Color color = kWhite;

    void Play() { isPlaying_ = true; }
    /// The particles that are under way live out their time.
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }

    void Draw(const WorldCanvas& canvas) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vec3 origin{0};
        float age = 0;
    };

    /// The oldest first.
    std::deque<Particle> particles_;
    float owed_ = 0;
    bool isPlaying_ = false;
};

}  // namespace engine
