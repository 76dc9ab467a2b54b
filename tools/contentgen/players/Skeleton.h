#pragma once

#include "players/Frame.h"
#include "players/Pose.h"

namespace contentgen::players {

/// From the hips to between the shoulders.
inline constexpr float kSpineLength = 0.47f;

/// Where the ball is as the bat meets it, along the bat's axes.
inline constexpr glm::vec3 kSweetSpot{0, 0.58f, 0.05f};

struct Bone {
    Frame frame; ///< At the end nearer the body, with y along the bone and z towards the knee or the elbow.
    float length;

    glm::vec3 end() const { return frame.at({0, length, 0}); }
};

struct Limb {
    Bone upper;
    Bone lower; ///< A forearm ends in the middle of the hand.
};

/// The joints of a figure in a pose, found by two-bone inverse kinematics.
struct Skeleton {
    explicit Skeleton(const Pose& keyed);

    /// The cross-section of the trunk, `height` above the hips.
    Frame spine(float height) const;

    Frame pelvis;
    Frame chest;   ///< Between the shoulders.
    Frame neck;    ///< The joint about which the head turns.
    Frame bat;     ///< At the grip, with y to the toe and z out of the face.
    Frame feet[2]; ///< At the ankles.
    Limb legs[2];
    Limb arms[2];
};

/// The frame in which a pose's own points are given.
Frame rootOf(const Pose& pose);

} // namespace contentgen::players
