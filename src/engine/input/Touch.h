#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

struct Touch {
    /// Tells the fingers apart.
    int id = 0;
    /// In the window's points, from its lower left.
    Point location;
};

enum class TouchPhase { began, moved, ended, cancelled };
enum class Key { back, menu };

/// How a node takes part in touches.
struct TouchRule {
    enum Kind {
        /// Is asked at `ccTouchBegan` whether it claims a finger, and then hears the rest of that finger alone.
        targeted,
        /// Hears, through `ccTouchesBegan` and `ccTouchesEnded`, every finger that no targeted node swallowed.
        standard,
    };

    Kind kind = targeted;
    /// The lowest number goes first; among equals, the node that was enabled or entered the stage last.
    int priority = 0;
    /// A claimed finger goes no further.
    bool swallows = true;
};

inline constexpr int kMenuTouchPriority = -128;

} // namespace doraven
