/*
 * Answers questions about where things stand on the field by moving between field points and
 * screen points. Fielders and the striker are placed on the screen and so need the camera, while
 * the wicket and the rope are tested in the field.
 */
#include "ball/Field.h"

#include "common/Boundary.h"
#include "common/Camera.h"

namespace contentgen::field {
namespace {

constexpr float kFeetBelowPosition = 12;

/// Half the wicket's width and its height as they are drawn, each with the ball's radius added.
constexpr glm::vec2 kWicketReach{0.21f, 0.82f};

struct ScreenBox {
    glm::vec2 low, high;

    bool contains(glm::vec2 point) const { return point == glm::clamp(point, low, high); }
};

constexpr ScreenBox kWidestView{{-55, -12}, {535, 332}};
constexpr ScreenBox kStriker{{208, 44}, {250, 148}};

} // namespace

glm::vec3 Fielder::reach(glm::vec2 offset) const
{
    // A screen point fixes no depth by itself, so that of the feet on the ground is used.
    return camera::unproject(position + offset * scale, feet().z);
}

glm::vec3 Fielder::feet() const
{
    return camera::groundAt(position - glm::vec2(0, kFeetBelowPosition * scale));
}

glm::vec3 heading(float bearing)
{
    return {std::sin(glm::radians(bearing)), 0, std::cos(glm::radians(bearing))};
}

float bearingOf(glm::vec3 direction)
{
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float distanceToRope(glm::vec3 from, glm::vec3 direction)
{
    constexpr float kStep = 0.25f;
    float distance = 0;
    // The result is a multiple of the step, up to 0.25 past the rope, and 0 when `from` is already
    // outside.
    while (boundary::contains(from + direction * distance))
        distance += kStep;
    return distance;
}

bool hitsStumps(glm::vec3 point)
{
    return std::abs(point.x) < kWicketReach.x && point.y < kWicketReach.y;
}

bool inView(glm::vec3 point)
{
    // Depth is tested first, so a point beside or behind the camera is not projected.
    return point.z > camera::kEye.z + 1 && kWidestView.contains(camera::project(point));
}

bool behindStriker(glm::vec3 point)
{
    return kStriker.contains(camera::project(point));
}

} // namespace contentgen::field
