#pragma once

#include "common/Camera.h"

/// The boundary rope, which the grounds draw and the shots run to.
namespace contentgen::boundary {

inline constexpr float kRopeRadius = 46;

/// The rope is drawn as a circle about the middle of the pitch, seen as if the camera looked at the screen's centre,
/// so that it stays in place when the field is mirrored for a left-hander.
inline bool contains(glm::vec3 point)
{
    constexpr float kScreenCentre = 240;
    constexpr float kMidPitch = 10.06f;
    constexpr float kTurn = (camera::kVanishingPoint.x - kScreenCentre) / camera::kFocalLength;
    const glm::vec3 fromEye = point - camera::kEye;
    return glm::length(glm::vec2(fromEye.x + fromEye.z * kTurn, point.z - kMidPitch)) < kRopeRadius;
}

} // namespace contentgen::boundary
