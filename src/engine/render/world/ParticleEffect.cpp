/*
 * Emits particles at a steady rate and draws each as a fading streak. New ones join at the back,
 * so the oldest are at the front, where Update removes them. Stopping ends emission but lets
 * living particles finish.
 */
#include "engine/render/world/ParticleEffect.h"

#include <array>

#include "engine/math/Random.h"
#include "engine/render/world/Strokes.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleEffect::Update() {
    for (Particle& particle : particles_) particle.age += Time::UnscaledDelta();
    while (!particles_.empty() && particles_.front().age >= lifetime) particles_.pop_front();

    // Carries fractions between frames: 30 a second at 60 frames adds 0.5, so one appears every
    // second frame.
    if (isPlaying_) owed_ += perSecond * Time::UnscaledDelta();
    while (owed_ >= 1) {
        particles_.push_back({Vec3(Random::InsideUnitCircle() * radius, 0)});
        owed_ -= 1;
    }
}

void ParticleEffect::Draw(const WorldCanvas& canvas) {
    for (const auto& [origin, age] : particles_) {
        const std::array streak{GetTransform().ToWorld(origin + velocity * (age - trail)),
                                GetTransform().ToWorld(origin + velocity * age)};
        // Rises from 0 at birth to 1 at half the lifetime and back to 0, so particles do not pop
        // in or out.
        const float strength = std::sin(glm::pi<float>() * age / lifetime);
        canvas.strokes.Add(
            streak, {.startColor = color.WithAlpha(0), .endColor = color.WithAlpha(color.a * strength)});
    }
}

}  // namespace engine
