/*
 * Builds and turns frames whose axes stay unit length and mutually square, which localOf relies on
 * because it inverts the axes by transposing them.
 */
#include "players/Frame.h"

#include <glm/gtc/quaternion.hpp>

namespace contentgen::players {

Frame Frame::along(glm::vec3 origin, glm::vec3 direction, glm::vec3 ahead)
{
    const glm::vec3 y = glm::normalize(direction);
    const glm::vec3 z = squareTo(y, ahead);
    return {origin, {glm::cross(y, z), y, z}};
}

Frame Frame::turned(glm::vec3 turn) const
{
    return {origin, axes * rotation(turn)};
}

glm::mat3 rotation(glm::vec3 turn)
{
    const glm::vec3 angles = glm::radians(turn);
    // The rightmost quaternion acts first, so a vector is tilted, then leaned, then yawed.
    return glm::mat3_cast(glm::angleAxis(angles.x, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.y, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(angles.z, glm::vec3(0, 0, -1)));
}

glm::vec3 squareTo(glm::vec3 axis, glm::vec3 wanted)
{
    const glm::vec3 square = wanted - axis * glm::dot(axis, wanted);
    if (glm::length(square) > 1e-4f)
        return glm::normalize(square);
    // Reached when `wanted` is nearly parallel to `axis`. The world axis picked here is well clear
    // of a unit `axis`, so one recursion is enough.
    return squareTo(axis, std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1));
}

} // namespace contentgen::players
