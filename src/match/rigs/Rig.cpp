/*
 * Plays named animations on a rig's sprites and keeps them in step. `play` and `playThen` look an
 * animation up by name, wrap it in one `Playback` action and run that on the rig itself, and
 * `play` adds a callback that puts a still pose back at the end. Both, like `showFrame`, first
 * stop what the rig is running, so the callback of an interrupted animation is not called.
 */
#include "match/rigs/Rig.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"

#include <algorithm>

namespace doraven {
namespace {

// The part with the most frames sets the length; a null entry counts as 0.
size_t frameCount(const PartAnimations& animations)
{
    size_t count = 0;
    for (const AnimationPtr& animation : animations)
        count = std::max(count, animation ? animation->frames.size() : 0);
    return count;
}

} // namespace

class Rig::Playback final : public Action {
public:
    Playback(Rig& rig, PartAnimations animations, float framePeriod)
        : m_rig(rig), m_animations(std::move(animations)), m_length(frameCount(m_animations)), m_period(framePeriod)
    {
        // The first frame appears on construction, without waiting for the first step.
        show(0);
    }

    std::optional<float> advance(const Run&, float seconds) override
    {
        m_elapsed += seconds;
        show(static_cast<size_t>((m_elapsed + kTimeTolerance) / m_period));
        // Past the end, the surplus is returned: 4 frames of 0.1 s with 0.45 s elapsed give 0.05
        // s. With no frames, this ends on the first step.
        const float beyondEnd = m_elapsed - m_period * static_cast<float>(m_length);
        if (beyondEnd < -kTimeTolerance)
            return std::nullopt;
        m_elapsed = 0;
        return std::max(beyondEnd, 0.0f);
    }

private:
    void show(size_t frame) const
    {
        for (size_t part = 0; part < std::min(m_animations.size(), m_rig.parts.size()); ++part) {
            const AnimationPtr& animation = m_animations[part];
            // A part with fewer frames holds its last one, and a part with none keeps the frame it
            // has.
            if (animation && !animation->frames.empty())
                m_rig.parts[part].setBodyFrame(animation->frames[std::min(frame, animation->frames.size() - 1)]);
        }
    }

    Rig& m_rig;
    PartAnimations m_animations;
    // Must stay declared after `m_animations`, from which it is initialised.
    size_t m_length;
    float m_period;
    float m_elapsed = 0;
};

// The table is kept by reference, so it must outlive the rig.
Rig::Rig(const std::vector<RigPart>& data, std::string_view imagePath, const Table<PartAnimations>& animations)
    : m_animations(animations)
{
    for (const RigPart& entry : data)
        addChild(parts.emplace_back(imagePath, entry.prefix).getPart(), {.z = entry.zOrder});
    showFrame(kAtRest);
}

void Rig::showFrame(int number)
{
    stopAllActions();
    for (const BodyParts& each : parts)
        each.setBodyFrameWithNumber(number);
}

/// The still frames are looked up now, since the animation may end while the ball is in flight.
void Rig::play(std::string_view animation, int restoreFrame, float framePeriod)
{
    std::vector<SpriteFramePtr> pose;
    for (const BodyParts& each : parts)
        pose.push_back(each.frameWithNumber(restoreFrame));
    auto restore = [this, pose = std::move(pose)] {
        for (size_t index = 0; index < parts.size(); ++index)
            parts[index].setBodyFrame(pose[index]);
    };
    playThen(animation, std::move(restore), framePeriod);
}

void Rig::playThen(std::string_view animation, std::function<void()> whenDone, float framePeriod)
{
    stopAllActions();
    const PartAnimations* animations = lookUp(m_animations, animation);
    // An unknown name plays as an empty animation, so `whenDone` still gets its call.
    const auto playback = std::make_shared<Playback>(*this, animations ? *animations : PartAnimations{}, framePeriod);
    runAction(whenDone ? act::sequence({playback, act::call(std::move(whenDone))}) : playback);
}

size_t Rig::lengthOf(std::string_view animation) const
{
    const PartAnimations* animations = lookUp(m_animations, animation);
    return animations ? frameCount(*animations) : 0;
}

void Rig::setFlipped(bool flipped)
{
    for (const BodyParts& each : parts)
        each.getPart()->setFlippedX(flipped);
}

void Rig::tint(std::initializer_list<size_t> indices, Colour colour)
{
    for (const size_t index : indices) {
        // Indices beyond the last part are ignored.
        if (index < parts.size())
            parts[index].setPartColor(colour);
    }
}

} // namespace doraven
