#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace airline {

/// The track of one real storm.
struct CyclonData {
    std::string id;
    std::string name;
    /// In degrees: x is the latitude, y the longitude.
    std::vector<glm::vec2> pos;

    void Fields(auto& field) {
        field("id", id);
        field("name", name);
        field("pos", pos);
    }

    /// The point of the globe at a latitude and longitude.
    static glm::vec3 GPSLocation(glm::vec2 degrees);
    std::vector<glm::vec3> GetPath() const;

    /// For checking a track by eye: these leave an object named "pos" on the globe for each point.
    void MakePath() const;
    static void CreatePoint(glm::vec2 degrees);
};

}  // namespace airline
