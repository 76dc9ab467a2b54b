/*
 * Turns a description into a list of sprite frames, found by name in the shared frame cache, and
 * plays the result as an action on a sprite. The loaders differ in how they form the names but
 * share the two helpers that create the animation and append to it. The sheets must be in the
 * cache before a loader runs, because a name that is not found then is not looked up again.
 */
#include "core/AnimationHelper.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace doraven {
namespace {

AnimationPtr makeAnimation()
{
    auto animation = std::make_shared<Animation>();
    animation->delayPerFrame = GameState::sharedGameState().framePeriod;
    return animation;
}

void addFrame(Animation& animation, const std::string& name)
{
    // A skipped frame shortens the animation. If no name is found, the result is an animation
    // without frames, not null.
    if (SpriteFramePtr frame = SpriteFrameCache::sharedSpriteFrameCache().spriteFrame(name))
        animation.frames.push_back(std::move(frame));
}

} // namespace

AnimationPtr AnimationHelper::loadAnimationFromDictionary(const Value& description)
{
    return loadAnimationFromDictionary5(description, "");
}

AnimationPtr AnimationHelper::loadAnimationFromDictionary5(const Value& description, std::string_view part)
{
    const int frameCount = description.require("frameCount").toInt();
    if (frameCount < 2)
        return nullptr;

    const std::string stem = std::string(part) + description.require("prefix").text();
    const std::string& type = description.require("type").text();
    const int startIndex = description.require("startIndex").toInt();
    AnimationPtr animation = makeAnimation();
    // With prefix "run_", start index 3, frame count 2 and type "png", this asks for run_0003.png
    // and run_0004.png.
    for (int frame = 0; frame < frameCount; ++frame)
        addFrame(*animation, FormattedString("%s%04d.%s", stem.c_str(), startIndex + frame, type.c_str()));
    return animation;
}

AnimationPtr AnimationHelper::loadAnimationFromDictionary3(const Value& description, std::string_view part)
{
    const Value& frames = description.require("Frames");
    AnimationPtr animation = makeAnimation();
    // Starts at 1 to pass over entry 0, so a list of one entry gives an animation without frames.
    for (size_t frame = 1; frame < frames.size(); ++frame)
        addFrame(*animation, std::string(part) + frames[frame].text());
    return animation;
}

void AnimationHelper::runAnimationOnSprite(Sprite& sprite, const AnimationPtr& animation)
{
    sprite.runAction(act::animate(animation));
}

void AnimationHelper::runAnimationOnSpriteWithCallback(Sprite& sprite, const AnimationPtr& animation,
                                                       std::function<void()> callback)
{
    // An animation started by `runAnimationOnSprite` is not given this tag here, so this call does
    // not replace it.
    sprite.stopActionByTag(kTagAnimation);
    sprite.runAction(act::sequence({act::animate(animation), act::call(std::move(callback))}), kTagAnimation);
}

} // namespace doraven
