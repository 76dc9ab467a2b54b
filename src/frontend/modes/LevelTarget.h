#pragma once

namespace doraven {

/// The runs to pass in a level of Rador Eraroderur, counted from 0. `draw` is a random number of 0 or more, which adds
/// less than one over's worth.
constexpr int levelTarget(int level, long draw)
{
    const int levelsAbove = 13 - level;
    const int runsAnOver = (29 - levelsAbove / 2) - (levelsAbove - levelsAbove / 4);
    return 20 * runsAnOver + static_cast<int>(draw % runsAnOver) - 80;
}

} // namespace doraven
