#pragma once

#include "core/GameState.h"
#include "layout/MenuStates.h"

#include <array>

namespace doraven {

/// One of the three lengths of a Duv Irez Uzud innings, and where its records are kept.
struct SlogLength {
    int overs;
    int GameState::*bestScore;
    GameState::Ratings GameState::*ratings;
    int MenuStates::*teamPage;
};

inline constexpr std::array kSlogLengths{
    SlogLength{5, &GameState::yourBest5Overs, &GameState::ASSRating5, &MenuStates::slogTeamPage5},
    SlogLength{10, &GameState::yourBest10Overs, &GameState::ASSRating10, &MenuStates::slogTeamPage10},
    SlogLength{20, &GameState::yourBest20Overs, &GameState::ASSRating20, &MenuStates::slogTeamPage20},
};

/// Any other number of overs counts as the longest.
constexpr const SlogLength& slogLength(int overs)
{
    for (const SlogLength& length : kSlogLengths)
        if (length.overs == overs)
            return length;
    return kSlogLengths.back();
}

} // namespace doraven
