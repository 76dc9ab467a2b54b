#pragma once

#include "core/GameTypes.h"
#include "core/PromptRecords.h"
#include "core/tournament/TournamentFormat.h"
#include "monkey/Dice.h"

namespace doraven::test {

/// Makes the running game's progress that of a player who has played on far: it would take the monkey hours of keen
/// batting to get there himself. Both save what they change.

/// Starts the tournament of the mode anew and plays it on, as a player who wins at least half of his matches, until
/// his next match is in that stage or later, or he is out, which ends the tournament. Answers whether his next match
/// is in that stage.
bool playTournamentTo(GameMode mode, doraven::Stage stage, Dice& dice);
/// Counts finished matches until the next one that is finished makes a prompt due: the one that follows that prompt.
void bringPromptNear(const PromptRecord& lastShown);

} // namespace doraven::test
