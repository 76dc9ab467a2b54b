/*
 * Handles a pose as a flat row of floats, so that reading, layering and blending need no code per
 * field. `kChannels` maps the names in source files to places in that row. `PartialPose::read`
 * fills the values and marks which were given, and `over` lays just those on a base. `poseAt`
 * works on one float at a time: it gathers the keys that give it as knots and reads a curve
 * through them. `mirrored` uses the named fields instead, since each needs its own change of sign.
 */
#include "players/Pose.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace contentgen::players {
namespace {

using Values = std::array<float, PartialPose::kValueCount>;

struct Channel {
    std::string_view name;
    size_t offset;
    size_t count;

    // `offset` is in bytes and this is an index into the floats. "heading" follows the three
    // floats of "place", so its offset of 12 gives 3. This relies on `Pose` holding nothing but
    // floats.
    size_t first() const { return offset / sizeof(float); }
};

// A count covers neighbouring fields in the order of their declaration: the 5 of a foot are `at`,
// `yaw` and `heel`. Reordering those fields changes what the source files mean.
constexpr Channel kChannels[] = {
    {"place", offsetof(Pose, place), 3},
    {"heading", offsetof(Pose, heading), 1},
    {"hips", offsetof(Pose, hips), 3},
    {"pelvis", offsetof(Pose, pelvis), 3},
    {"chest", offsetof(Pose, chest), 3},
    {"head", offsetof(Pose, head), 3},
    {"leftFoot", offsetof(Pose, feet[kLeft]), 5},
    {"rightFoot", offsetof(Pose, feet[kRight]), 5},
    {"leftHand", offsetof(Pose, arms[kLeft].hand), 3},
    {"rightHand", offsetof(Pose, arms[kRight].hand), 3},
    {"leftElbow", offsetof(Pose, arms[kLeft].elbow), 3},
    {"rightElbow", offsetof(Pose, arms[kRight].elbow), 3},
    {"leftOnBat", offsetof(Pose, arms[kLeft].onBat), 1},
    {"rightOnBat", offsetof(Pose, arms[kRight].onBat), 1},
    {"leftFingers", offsetof(Pose, arms[kLeft].fingers), 1},
    {"rightFingers", offsetof(Pose, arms[kRight].fingers), 1},
    {"grip", offsetof(Pose, grip), 3},
    {"bat", offsetof(Pose, bat), 3},
    {"edge", offsetof(Pose, edge), 3},
    {"run", offsetof(Pose, run), 2},
    {"stride", offsetof(Pose, stride), 1},
    {"ball", offsetof(Pose, ball), 1},
    {"mouth", offsetof(Pose, mouth), 1},
    {"opacity", offsetof(Pose, opacity), 1},
};

/// What may stand beside the channels in a key or in a portrait's figure.
constexpr std::string_view kOtherMembers[] = {"pose",  "at",     "step", "dwell",    "hold",
                                              "reach", "outfit", "rig",  "animation"};

const Channel* findChannel(std::string_view name)
{
    const auto channel = std::ranges::find(kChannels, name, &Channel::name);
    return channel == std::end(kChannels) ? nullptr : channel;
}

struct Knot {
    float frame;
    float value;
};

// Keys that don't give the value are skipped, so the curve runs straight past them, unless they
// hold. With 2 at frame 0, a holding key at 5 and 6 at frame 10, the knots are 2, 2 and 6, and
// movement starts at 5 rather than 0. A hold before the first given value adds nothing.
std::vector<Knot> knotsOf(const std::vector<Key>& keys, size_t index)
{
    std::vector<Knot> knots;
    for (const Key& key : keys) {
        if (const std::optional<float> value = key.pose.value(index))
            knots.push_back({static_cast<float>(key.frame), *value});
        else if (key.holds && !knots.empty())
            knots.push_back({static_cast<float>(key.frame), knots.back().value});
    }
    return knots;
}

/// The harmonic mean of the slopes on either side, and level at an end or a turning point.
float slopeAt(const std::vector<Knot>& knots, size_t i)
{
    if (i == 0 || i + 1 == knots.size())
        return 0;
    const float before = (knots[i].value - knots[i - 1].value) / (knots[i].frame - knots[i - 1].frame);
    const float after = (knots[i + 1].value - knots[i].value) / (knots[i + 1].frame - knots[i].frame);
    // Slopes of 1 and 3 give 1.5. The mean stays below twice the smaller slope, which keeps the
    // cubic from overshooting, and the test also rules out a division by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Needs at least one knot, with frames strictly rising. Before the first knot and from the last
// one on, the value stays level. Between two knots it is a cubic Hermite curve: from 0 at frame 0
// to 10 at frame 10, both ends level, frame 2 gives 1.04 and frame 5 gives 5.
float curveAt(const std::vector<Knot>& knots, float frame)
{
    const size_t next = std::ranges::upper_bound(knots, frame, {}, &Knot::frame) - knots.begin();
    if (next == 0 || next == knots.size())
        return next == 0 ? knots.front().value : knots.back().value;
    const Knot& from = knots[next - 1];
    const Knot& to = knots[next];
    const float span = to.frame - from.frame;
    const float t = (frame - from.frame) / span;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (slopeAt(knots, next - 1) * (1 - t) - slopeAt(knots, next) * t);
}

} // namespace

Pose mirrored(Pose pose)
{
    std::swap(pose.feet[kLeft], pose.feet[kRight]);
    std::swap(pose.arms[kLeft], pose.arms[kRight]);
    for (glm::vec3* point : {&pose.place, &pose.hips, &pose.grip, &pose.bat})
        point->x *= -1;
    // A lean forwards looks the same in a mirror, while yaw and tilt change sides.
    for (glm::vec3* turn : {&pose.pelvis, &pose.chest, &pose.head})
        *turn *= glm::vec3(-1, 1, -1);
    for (const Side side : kSides) {
        pose.feet[side].at.x *= -1;
        pose.feet[side].yaw *= -1;
        pose.arms[side].hand.x *= -1;
        pose.arms[side].elbow.x *= -1;
    }
    // A reflection would give (-x, y, z). This is its opposite, which lies along the same line
    // across the blade and leaves the default edge of (1, 0, 0) as it is.
    pose.edge *= glm::vec3(1, -1, -1);
    pose.heading *= -1;
    // The legs have changed places, which in a running gait is half a cycle. Mirroring twice
    // therefore adds a whole cycle and doesn't compare equal to the start.
    pose.stride += 0.5f;
    return pose;
}

PartialPose PartialPose::read(const Source& source, const Source& library)
{
    std::vector<Source> chain = {source};
    while (chain.back().has("pose")) {
        // A chain without repeats holds at most the source and each library entry once. If it is
        // already that long and still names a pose, some entry must come round again.
        if (chain.size() > library.json().size())
            source.fail("starts from a pose that starts from itself");
        chain.push_back(library[chain.back()["pose"].text()]);
    }
    PartialPose pose;
    // Applied from the far end, so that the entry closest to `source` has the last word on a
    // channel.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        pose.readChannels(*link);
    return pose;
}

void PartialPose::readChannels(const Source& source)
{
    for (const auto& [name, member] : source.members()) {
        if (std::ranges::count(kOtherMembers, name) > 0)
            continue;
        const Channel* channel = findChannel(name);
        if (!channel)
            member.fail("is no channel of a pose");
        const std::vector<Source> numbers = channel->count == 1 ? std::vector{member} : member.items();
        if (numbers.size() > channel->count)
            member.fail("holds more than " + std::to_string(channel->count) + " numbers");
        // A short list is filled up with zeros that count as given: [1] for "hips" sets 1, 0, 0
        // and replaces all three values of an underlying pose.
        for (size_t i = 0; i < channel->count; ++i) {
            m_values[channel->first() + i] = i < numbers.size() ? numbers[i].number() : 0;
            m_given.set(channel->first() + i);
        }
    }
}

std::optional<float> PartialPose::value(size_t index) const
{
    return m_given[index] ? std::optional(m_values[index]) : std::nullopt;
}

// `channel` must be a name in `kChannels` that is three numbers wide, as "grip" and "leftHand"
// are.
void PartialPose::set(std::string_view channel, glm::vec3 value)
{
    const size_t first = findChannel(channel)->first();
    for (int i = 0; i < 3; ++i) {
        m_values[first + i] = value[i];
        m_given.set(first + i);
    }
}

Pose PartialPose::over(const Pose& base) const
{
    auto values = std::bit_cast<Values>(base);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = value(i).value_or(values[i]);
    return std::bit_cast<Pose>(values);
}

Pose poseAt(const std::vector<Key>& keys, int frame)
{
    // Values that no key gives keep their defaults, such as an opacity of 1.
    auto values = std::bit_cast<Values>(Pose());
    for (size_t i = 0; i < values.size(); ++i) {
        if (const std::vector<Knot> knots = knotsOf(keys, i); !knots.empty())
            values[i] = curveAt(knots, static_cast<float>(frame));
    }
    return std::bit_cast<Pose>(values);
}

} // namespace contentgen::players
