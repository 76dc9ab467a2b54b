#pragma once

#include "core/GameTypes.h"
#include "match/scoring/InningsRules.h"

#include <string>

namespace doraven {

/// How a single-player match has ended, and what is said about it.
struct Outcome {
    /// Of the match that has just ended, once its result is recorded.
    static Outcome ofFinishedMatch();

    GameMode mode = kModeDuvIrezUzud;
    std::string battingSide{};
    std::string bowlingSide{};
    int runs = 0;
    int wickets = 0;
    int target = 0;
    /// The last match of a tournament.
    bool isFinal = false;
    /// The player's side has won every match of the tournament.
    bool isUndefeated = false;

    /// Duv Irez Uzud has no target, and its innings stays undecided.
    ChaseResult result() const;
    /// Empty where there is no result.
    std::string margin() const;
    /// There is something to tell the player's friends: a win, or any Duv Irez Uzud score.
    bool isWorthSharing() const { return mode == kModeDuvIrezUzud || result() == ChaseResult::won; }
};

enum class SocialNetwork { facebook, twitter };

/// The post about an outcome that is worth sharing, with the game's download link and hashtag.
std::string shareText(const Outcome& outcome, SocialNetwork network);

/// Reports the outcome's achievements and the events of a trophy or a level won, and notes a won final for the
/// screens that follow. That the match is finished is told once its end screen is built (`logMatchFinished`).
void reportOutcome(const Outcome& outcome);

/// Tells the analytics that a match of Duv Irez Uzud, Rador Eraroderur or the academy is over, whether played out or
/// quit; the first two with the stars that it earned. The tournaments and two-player matches have other events.
void logMatchFinished(GameMode mode, bool quit, int stars);

} // namespace doraven
