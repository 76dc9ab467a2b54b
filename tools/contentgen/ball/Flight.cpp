#include "ball/Flight.h"

#include "ball/Field.h"

#include <algorithm>

namespace contentgen {
namespace {

/// In metres a frame squared. It is stronger than the real one, because a shot is shown in about half its real time.
constexpr float kGravity = 0.018f;
constexpr float kRestitution = 0.42f;
/// The frames in which a ball that is struck downwards reaches the ground.
constexpr float kFramesToGround = 4;

/// The share of its way that a ball slowed by `drag` has made after the share `time` of its frames.
float progress(float time, float drag)
{
    return drag == 0 ? time : std::expm1(-drag * time) / std::expm1(-drag);
}

} // namespace

int hangTime(float height)
{
    return static_cast<int>(std::lround(std::sqrt(8 * height / kGravity)));
}

void lob(Flight& flight, glm::vec3 target, int frames, float drag)
{
    const glm::vec3 start = flight.back();
    for (int frame = 1; frame <= frames; ++frame) {
        const float time = static_cast<float>(frame) / frames;
        glm::vec3& point = flight.emplace_back(glm::mix(start, target, progress(time, drag)));
        point.y = glm::mix(start.y, target.y, time) + kGravity / 2 * frame * (frames - frame);
    }
}

void run(Flight& flight, glm::vec3 target, int frames, float drag)
{
    const glm::vec3 start = flight.back();
    for (int frame = 1; frame <= frames; ++frame)
        flight.push_back(glm::mix(start, target, progress(static_cast<float>(frame) / frames, drag)));
}

void bounce(Flight& flight, float rise)
{
    float height = flight.front().y;
    float climb = rise > height ? std::sqrt(2 * kGravity * (rise - height)) : -height / kFramesToGround;
    for (glm::vec3& point : flight) {
        point.y = height;
        height += climb - kGravity / 2;
        climb -= kGravity;
        if (height < 0) {
            height = 0;
            climb *= -kRestitution;
        }
    }
}

void endOutOfView(Flight& flight)
{
    const auto gone = std::ranges::find_if_not(flight, field::inView);
    if (gone != flight.end())
        flight.erase(gone + 1, flight.end());
}

} // namespace contentgen
