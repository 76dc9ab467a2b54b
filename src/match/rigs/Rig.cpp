#include "match/rigs/Rig.h"

#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"

#include <algorithm>

namespace doraven {
namespace {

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
        show(0);
    }

    std::optional<float> advance(const Run&, float seconds) override
    {
        m_elapsed += seconds;
        show(static_cast<size_t>((m_elapsed + kTimeTolerance) / m_period));
        const float beyondEnd = m_elapsed - m_period * static_cast<float>(m_length);
        if (beyondEnd < -kTimeTolerance)
            return std::nullopt;
        m_elapsed = 0;
        return std::max(beyondEnd, 0.0f);
    }

private:
    void show(size_t frame) const
    {
        for (size_t part = 0; part < std::min(m_animations.size(), m_rig.m_parts.size()); ++part) {
            const AnimationPtr& animation = m_animations[part];
            if (animation && !animation->frames.empty())
                m_rig.m_parts[part].sprite->setFrame(animation->frames[std::min(frame, animation->frames.size() - 1)]);
        }
    }

    Rig& m_rig;
    PartAnimations m_animations;
    size_t m_length;
    float m_period;
    float m_elapsed = 0;
};

Rig::Rig(const std::vector<RigPart>& parts, std::string imagePath, const Table<PartAnimations>& animations)
    : m_imagePath(std::move(imagePath)), m_animations(animations)
{
    for (const RigPart& part : parts)
        m_parts.push_back({addChild(create<Sprite>(), {.z = part.zOrder}), part.prefix});
    showFrame(kAtRest);
}

Rig::Pose Rig::poseOf(int frame) const
{
    Pose pose;
    for (const Part& part : m_parts) {
        const std::string name = FormattedString("%s%s%04d.png", part.prefix.c_str(), m_imagePath.c_str(), frame);
        pose.push_back(SpriteFrameCache::sharedSpriteFrameCache().spriteFrame(name));
    }
    return pose;
}

void Rig::strike(const Pose& pose)
{
    for (size_t part = 0; part < m_parts.size(); ++part)
        m_parts[part].sprite->setFrame(pose[part]);
}

void Rig::showFrame(int number)
{
    stopAllActions();
    strike(poseOf(number));
}

void Rig::play(std::string_view animation, int restoreFrame, float framePeriod)
{
    playThen(
        animation, [this, pose = poseOf(restoreFrame)] { strike(pose); }, framePeriod);
}

void Rig::playThen(std::string_view animation, std::function<void()> whenDone, float framePeriod)
{
    stopAllActions();
    const PartAnimations* animations = lookUp(m_animations, animation);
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
    for (const Part& part : m_parts)
        part.sprite->setFlippedX(flipped);
}

void Rig::tint(std::initializer_list<size_t> parts, Colour colour)
{
    for (const size_t index : parts) {
        if (index < m_parts.size())
            m_parts[index].sprite->setColour(colour);
    }
}

} // namespace doraven
