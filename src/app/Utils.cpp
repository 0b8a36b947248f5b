/*
 * Gets a triangle's angles in degrees from its three side lengths by the law of cosines.
 */
#include "app/Utils.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace airline {
namespace {

// Sides 3 and 4 with 5 opposite give acos(0), which is 90. Neither adjoining side may be 0.
float AngleBetweenSides(float first, float second, float opposite) {
    return glm::degrees(
        std::acos((first * first + second * second - opposite * opposite) / (2 * first * second)));
}

}  // namespace

glm::vec3 Utils::CalculateAnglesOfTriangles(float dst0, float dst1, float dst2) {
    return {AngleBetweenSides(dst0, dst2, dst1), AngleBetweenSides(dst0, dst1, dst2),
            AngleBetweenSides(dst1, dst2, dst0)};
}

}  // namespace airline
