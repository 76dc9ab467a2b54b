#pragma once

#include <glm/glm.hpp>

/// The one pinhole camera behind the striker through which grounds, players and ball paths are all seen.
///
/// A point of the field is in metres: x to a right-hander's off side of the middle stump, y up, z down the pitch.
/// A point of the screen is in points of the 480x320 design, from its lower left corner.
namespace contentgen::camera {

inline constexpr glm::vec3 kEye{0.5f, 3.6f, -5.6f};
inline constexpr glm::vec2 kVanishingPoint{272.8f, 211.0f};
inline constexpr float kFocalLength = 315.0f;

/// Design points to a metre, `z` metres down the pitch.
constexpr float pointsPerMetre(float z)
{
    return kFocalLength / (z - kEye.z);
}

inline glm::vec2 project(glm::vec3 point)
{
    return kVanishingPoint + glm::vec2(point - kEye) * pointsPerMetre(point.z);
}

/// The point `z` metres down the pitch that is seen at `screen`.
inline glm::vec3 unproject(glm::vec2 screen, float z)
{
    return {glm::vec2(kEye) + (screen - kVanishingPoint) / pointsPerMetre(z), z};
}

/// The point of the ground that is seen at `screen`, which must lie below the horizon.
inline glm::vec3 groundAt(glm::vec2 screen)
{
    return unproject(screen, kEye.z + kFocalLength * kEye.y / (kVanishingPoint.y - screen.y));
}

} // namespace contentgen::camera
