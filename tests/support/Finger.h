#pragma once

#include "host/common/LocalActivity.h"

#include <functional>
#include <string_view>

namespace doraven::test {

/// Whether a batsman of this hand plays the shot that the ball favours on the right of the screen. `bestShot` is
/// "Left" or "Right" as a right-hander sees it.
inline bool isBestShotOnTheRight(std::string_view bestShot, std::string_view batHand)
{
    return (bestShot == "Right") == (batHand == "right");
}

/// A drag of `moves` steps, each after a call of `nextFrame`.
inline void swipe(const LocalActivity& activity, Point from, Point to, int moves,
                  const std::function<void()>& nextFrame)
{
    activity.touch(TouchPhase::began, {.location = from});
    for (int move = 1; move <= moves; ++move) {
        nextFrame();
        const float share = static_cast<float>(move) / static_cast<float>(moves);
        activity.touch(TouchPhase::moved, {.location = lerp(from, to, share)});
    }
    activity.touch(TouchPhase::ended, {.location = to});
}

} // namespace doraven::test
