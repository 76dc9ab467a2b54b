/*
 * Works out where the joints of a keyed pose lie. The running gait is blended into a copy of the
 * pose, then the trunk and bat are placed, and last each limb is solved between its two ends.
 * Pelvis and feet must be set before the legs, and chest and bat before the arms, since each step
 * reads those frames.
 */
#include "players/Skeleton.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace contentgen::players {
namespace {

constexpr float kThigh = 0.41f;
constexpr float kShin = 0.39f;
constexpr float kUpperArm = 0.29f;
constexpr float kForearm = 0.33f;
constexpr glm::vec3 kHipJoint{0.088f, -0.02f, 0};
constexpr float kShoulderWidth = 0.2f;
constexpr float kShrug = 0.05f;
constexpr glm::vec3 kNeckJoint{0, 0.13f, 0.012f};
constexpr glm::vec3 kAnkleFromBall{0, 0.09f, -0.13f};
constexpr float kHandFromGrip = 0.056f;

// A stride of 1 is a full cycle, and the run's x and y weigh the gait against the keyed legs and
// arms, with 0 leaving them as keyed. The hips bob at twice the pace, once for each foot.
Pose withGait(Pose pose)
{
    const float cycle = glm::two_pi<float>() * pose.stride;
    const float legs = pose.run.x;
    const float arms = pose.run.y;
    pose.hips = glm::mix(pose.hips, {0, 0.84f - 0.035f * std::cos(2 * cycle), 0}, legs);
    pose.pelvis.x += 8 * std::sin(cycle) * legs;
    pose.chest.x -= 14 * std::sin(cycle) * arms;
    for (const Side side : kSides) {
        const float out = outwards(side);
        const float forward = -out * std::sin(cycle);
        const float lift = std::max(0.0f, -out * std::cos(cycle + 0.35f) * 0.8f + 0.2f);
        FootPose& foot = pose.feet[side];
        foot.at = glm::mix(foot.at, {0.1f * out, 0.36f * lift, 0.36f * forward - 0.06f}, legs);
        foot.yaw = glm::mix(foot.yaw, 0.0f, legs);
        foot.heel = glm::mix(foot.heel, 28 - 30 * forward, legs);
        ArmPose& arm = pose.arms[side];
        // The hand goes back as the foot on its side goes forward, so arms and legs swing
        // crosswise.
        arm.hand = glm::mix(arm.hand,
                            {out * (0.25f + 0.07f * forward), -0.26f - 0.15f * forward, 0.13f - 0.2f * forward}, arms);
        arm.elbow = glm::mix(arm.elbow, {0.4f * out, -0.5f, -1}, arms);
    }
    return pose;
}

/// A limb that is too short for its target stretches, which shows less than a hand that leaves the bat.
Limb reach(glm::vec3 from, glm::vec3 to, glm::vec3 bend, float upper, float lower)
{
    const float distance = std::max(glm::distance(from, to), 0.08f);
    // The factor 0.998 keeps a sliver of bend in a limb at full reach. A leg of 0.41 + 0.39
    // reaches 0.798, so a target at 0.9 stretches both bones by 1.127.
    const float stretch = std::max(1.0f, distance / (0.998f * (upper + lower)));
    upper *= stretch;
    lower *= stretch;
    const glm::vec3 axis = glm::normalize(to - from);
    const glm::vec3 out = squareTo(axis, bend);
    // By the law of cosines, this is how far along the axis the joint stands. For a leg at
    // distance 0.6 it is (0.36 + 0.1681 - 0.1521) / 1.2 = 0.313, and the knee then stands out by
    // 0.264.
    const float along = (distance * distance + upper * upper - lower * lower) / (2 * distance);
    const glm::vec3 joint = from + axis * along + out * std::sqrt(std::max(0.0f, upper * upper - along * along));
    return {{Frame::along(from, joint - from, out + axis * 0.01f), upper},
            {Frame::along(joint, to - joint, out - axis * 0.01f), lower}};
}

Frame ankleOf(const Frame& root, const FootPose& foot)
{
    // The heel turns about the ball of the foot, 0.13 ahead of foot.at, so the ball stays put
    // while the ankle swings round it. With no heel turn the ankle ends 0.09 above foot.at.
    const Frame ball = root.moved(foot.at).turned({foot.yaw, 0, 0}).moved({0, 0, -kAnkleFromBall.z});
    return ball.turned({0, foot.heel, 0}).moved(kAnkleFromBall);
}

/// The knee is a hinge whose pin lies between the foot's and the pelvis's side-to-side axes.
Limb legOf(const Frame& pelvis, const Frame& ankle, Side side)
{
    const glm::vec3 hip = pelvis.at(kHipJoint * glm::vec3(outwards(side), 1, 1));
    const glm::vec3 pin = ankle.axes[0] + 0.5f * pelvis.axes[0];
    return reach(hip, ankle.origin, glm::cross(ankle.origin - hip, pin), kThigh, kShin);
}

/// The shoulder gives a little towards a hand that is far away or raised.
Limb armOf(const Frame& chest, const Frame& bat, const ArmPose& arm, Side side)
{
    const glm::vec3 hand = glm::mix(chest.at(arm.hand), bat.at({0, kHandFromGrip * outwards(side), 0}), arm.onBat);
    glm::vec3 shoulder = chest.at({kShoulderWidth * outwards(side), -0.015f, 0});
    const glm::vec3 way = glm::normalize(hand - shoulder);
    const float raised = glm::smoothstep(-0.9f, 0.0f, glm::dot(way, chest.axes[1]));
    shoulder += way * kShrug * raised * glm::smoothstep(0.35f, 0.66f, glm::distance(hand, shoulder));
    return reach(shoulder, hand, chest.axes * arm.elbow, kUpperArm, kForearm);
}

} // namespace

Frame rootOf(const Pose& pose)
{
    return {pose.place, rotation({pose.heading, 0, 0})};
}

Skeleton::Skeleton(const Pose& keyed)
{
    const Pose pose = withGait(keyed);
    const Frame root = rootOf(pose);
    pelvis = root.moved(pose.hips).turned(pose.pelvis);
    // Only the axes matter here: spine reads them and then supplies the origin. Its bend is
    // complete at 0.4, below the chest's 0.47, so it hands the same axes back.
    chest = root.turned(pose.chest);
    chest = spine(kSpineLength);
    neck = {chest.at(kNeckJoint), root.turned(pose.head).axes};
    bat = Frame::along(root.at(pose.grip), root.axes * pose.bat, root.axes * glm::cross(pose.bat, pose.edge));
    for (const Side side : kSides) {
        feet[side] = ankleOf(root, pose.feet[side]);
        legs[side] = legOf(pelvis, feet[side], side);
        arms[side] = armOf(chest, bat, pose.arms[side], side);
    }
}

Frame Skeleton::spine(float height) const
{
    constexpr int kSteps = 6;
    const glm::quat from = glm::quat_cast(pelvis.axes);
    const glm::quat to = glm::quat_cast(chest.axes);
    const auto axesAt = [&](float h) { return glm::mat3_cast(glm::slerp(from, to, glm::smoothstep(0.0f, 0.4f, h))); };
    glm::vec3 origin = pelvis.origin;
    // Each step follows the up axis at its own middle, which traces the curve of the trunk. A
    // height of 0 returns the pelvis.
    for (int i = 0; i < kSteps; ++i)
        origin += axesAt(height * (static_cast<float>(i) + 0.5f) / kSteps)[1] * (height / kSteps);
    return {origin, axesAt(height)};
}

} // namespace contentgen::players
