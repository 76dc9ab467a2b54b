#pragma once

#include "common/Source.h"

#include <glm/glm.hpp>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace contentgen::players {

/// Index into the pairs of a pose or a skeleton.
enum Side { kLeft, kRight };
inline constexpr std::array kSides = {kLeft, kRight};

/// The sign of x on that side of a figure.
constexpr float outwards(Side side)
{
    return side == kLeft ? -1.0f : 1.0f;
}

struct FootPose {
    glm::vec3 at{}; ///< The point of the sole below the ankle, before the heel is raised.
    float yaw = 0;
    float heel = 0; ///< The angle by which the heel is raised about the ball of the foot.

    bool operator==(const FootPose&) const = default;
};

struct ArmPose {
    glm::vec3 hand{};  ///< From between the shoulders, along the chest's own axes.
    glm::vec3 elbow{}; ///< The way the elbow points, along the same axes.
    float onBat = 0;   ///< 1 takes the hand to the bat's handle instead.
    float fingers = 0; ///< A `Fingers` value.

    bool operator==(const ArmPose&) const = default;
};

enum class Fingers { Fist, Open, Pointing, ThumbUp };

/// How a figure stands. Lengths are life-size metres with x to its right, y up and z ahead. A turn is a yaw to the
/// right, a lean forwards and a tilt to the right, in degrees. Everything is a float, so all of it can be blended.
struct Pose {
    glm::vec3 place{}; ///< Moves everything below.
    float heading = 0; ///< Turns everything below.
    glm::vec3 hips{};
    glm::vec3 pelvis{};
    glm::vec3 chest{};
    glm::vec3 head{};
    FootPose feet[2];
    ArmPose arms[2];
    glm::vec3 grip{};        ///< The middle of the bat's handle.
    glm::vec3 bat{0, -1, 0}; ///< From the handle to the toe.
    glm::vec3 edge{1, 0, 0}; ///< Across the blade, which is square to the plane of the swing.
    glm::vec2 run{};         ///< How far a running gait takes over the legs and the arms.
    float stride = 0;        ///< Cycles of that gait so far.
    float ball = 0;          ///< From 0.5 up, the ball is in the right hand.
    float mouth = 0;         ///< From a smile at 0 to a shout at 1.
    float opacity = 1;

    bool operator==(const Pose&) const = default;
};

/// The same pose with left and right exchanged.
Pose mirrored(Pose pose);

/// Some or all of the channels of a pose, as a source file gives them.
class PartialPose {
public:
    static constexpr size_t kValueCount = sizeof(Pose) / sizeof(float);

    /// Reads the channels that `source` names, on top of the entry of `library` that its "pose" names, if any.
    static PartialPose read(const Source& source, const Source& library);

    std::optional<float> value(size_t index) const;
    void set(std::string_view channel, glm::vec3 value);
    Pose over(const Pose& base) const;

private:
    void readChannels(const Source& source);

    std::array<float, kValueCount> m_values{};
    std::bitset<kValueCount> m_given;
};

struct Key {
    int frame = 0;
    PartialPose pose;
    bool holds = false; ///< Every channel stays as it was last given.
};

/// The pose at `frame`. Each channel follows a smooth curve through the keys that give it, and never overshoots them,
/// so a planted foot stays planted.
Pose poseAt(const std::vector<Key>& keys, int frame);

} // namespace contentgen::players
