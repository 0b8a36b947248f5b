#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace airline {

/// The scale of the world, and the prefix that sets the running game's save keys apart from the settings.
struct Utils {
    /// Kilometres per unit on the globe.
    static constexpr float CooficientRealWorld = 318.55f;
    /// An airplane type's real speed divided by this is its speed on the globe.
    static constexpr float CooficientSpeedAirplane = 390;
    static constexpr std::string_view SAVE_PREFIX = "game";

    /// The save key of the running game with that suffix ("_money").
    static std::string GameKey(std::string_view suffix) { return std::string(SAVE_PREFIX).append(suffix); }

    /// The angles in degrees that lie opposite `dst1`, `dst2` and `dst0`.
    static glm::vec3 CalculateAnglesOfTriangles(float dst0, float dst1, float dst2);
    static float AngleBeetwen(glm::vec3 angles) { return (angles.x - angles.y) * 0.5f; }
};

}  // namespace airline
