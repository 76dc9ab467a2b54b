#pragma once

#include <glm/glm.hpp>

namespace contentgen::players {

/// A place and three axes: x to the right, y up or along a bone, z ahead.
struct Frame {
    glm::vec3 origin{};
    glm::mat3 axes{1};

    /// Runs its y axis along `direction`, with its z axis as near to `ahead` as that allows.
    static Frame along(glm::vec3 origin, glm::vec3 direction, glm::vec3 ahead);

    glm::vec3 at(glm::vec3 local) const { return origin + axes * local; }
    glm::vec3 localOf(glm::vec3 point) const { return (point - origin) * axes; }
    Frame moved(glm::vec3 local) const { return {at(local), axes}; }
    Frame turned(glm::vec3 turn) const;
};

/// The axes after a yaw to the right, a lean forwards and a tilt to the right, in degrees.
glm::mat3 rotation(glm::vec3 turn);

/// The unit vector square to the unit vector `axis` that is nearest to `wanted`.
glm::vec3 squareTo(glm::vec3 axis, glm::vec3 wanted);

} // namespace contentgen::players
