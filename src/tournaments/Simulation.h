#pragma once

#include "core/tournament/Progression.h"

#include <cstdint>

/// The rules by which the computer's teams play one another, and set the player his targets.
namespace doraven {

inline constexpr int kLeagueOvers = 2;
inline constexpr int kWorldCupOvers = 5;

/// A side's score, from the strength that the stage gives both sides and a random number of its own.
using ScoreRule = int (*)(int stageStrength, const TeamRecord& team, uint32_t draw);

/// In the leagues only a side's form counts.
int leagueScore(int stageStrength, const TeamRecord& team, uint32_t draw);
/// In the World Cup a low id is a strong side as well.
int worldCupScore(int stageStrength, const TeamRecord& team, uint32_t draw);

/// Level scores are a tie in the group stage; later the side with the lower id goes through.
MatchResult simulateMatch(Stage stage, const TeamRecord& team1, const TeamRecord& team2, ScoreRule score);

/// The runs to pass in 2 overs: 26 to 40 in the league, then 34 to 42, 42 to 50, and 44 to 50 in the final.
int leagueTarget(Stage stage);
/// The runs to pass in 5 overs: 50 to 100 in the pools, then 70 to 90, 90 to 110, and 110 to 125 in the final.
int worldCupTarget(Stage stage);

} // namespace doraven
