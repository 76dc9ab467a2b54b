#pragma once

#include "engine/actions/Animation.h"

#include <functional>
#include <string_view>

namespace doraven {

class Sprite;
class Value;

/// Builds animations from their descriptions in the data files, at the present `GameState::framePeriod`, and runs
/// them. A frame that no loaded sheet holds is left out.
class AnimationHelper {
public:
    static constexpr int kTagAnimation = 1000;

    /// The frames "prefix", a four-digit number and "type", from "startIndex" on; null for a "frameCount" below 2.
    static AnimationPtr loadAnimationFromDictionary(const Value& description);
    /// The same with the name of a body part in front of each frame's.
    static AnimationPtr loadAnimationFromDictionary5(const Value& description, std::string_view part);
    /// The entries of "Frames" but the first, each behind the name of a body part.
    static AnimationPtr loadAnimationFromDictionary3(const Value& description, std::string_view part);

    static void runAnimationOnSprite(Sprite& sprite, const AnimationPtr& animation);
    /// Takes the place of the last one that was run this way, whose callback is then never made.
    static void runAnimationOnSpriteWithCallback(Sprite& sprite, const AnimationPtr& animation,
                                                 std::function<void()> callback);
};

} // namespace doraven
