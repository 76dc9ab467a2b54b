#pragma once

#include "core/GameTypes.h"

#include <array>

namespace doraven {

/// The pictures of the place where a match is played.
struct Ground {
    /// The view of the even and of the odd overs.
    std::array<const char*, 2> ends;
    const char* pitch;
    bool hasSightScreen;
};

Ground groundFor(GameMode mode);

/// The cheer of the crowd at the ground of this mode.
const char* cheerSound(GameMode mode);

} // namespace doraven
