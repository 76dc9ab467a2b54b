#include "monkey/Homes.h"

#include "core/GameState.h"
#include "core/tournament/Tournament.h"
#include "engine/data/Settings.h"
#include "tournaments/TournamentManager.h"

namespace doraven::test {
namespace {

/// The least share of his matches that the player wins: a higher one would seldom lead him into a preliminary final.
constexpr float kLeastShareOfWins = 0.5f;
/// The matches between two prompts.
constexpr int kPromptRound = 3;

} // namespace

bool playTournamentTo(GameMode mode, doraven::Stage stage, Dice& dice)
{
    TournamentManager& manager = TournamentManager::forMode(mode);
    Tournament& tournament = Tournament::forMode(mode);
    manager.chooseTeam(dice.below(std::ssize(tournament.teamChoices())));
    const float shareOfWins = dice.between(kLeastShareOfWins, 1);
    // Each match is saved, and this plays the computer's fixtures up to the player's next one, or ends the
    // tournament that is over.
    for (manager.checkNextMatch(); tournament.isUnderWay() && manager.records().stage() < stage;
         manager.checkNextMatch()) {
        manager.calcTargetScore();
        const int target = GameState::sharedGameState().targetScore;
        const bool wins = dice.chance(shareOfWins);
        tournament.recordChase({.runs = wins ? target + 1 : target / 2,
                                .wickets = wins ? kWicketsPerInnings / 2 : kWicketsPerInnings,
                                .target = target});
    }
    return tournament.isUnderWay() && manager.records().stage() == stage;
}

void bringPromptNear(const PromptRecord& lastShown)
{
    const int matches = settings().getInt(setting::kBonusMatchCount);
    settings().setInt(setting::kBonusMatchCount, (matches / kPromptRound + 1) * kPromptRound - 1);
    settings().setInt(setting::kLastScreenShown, lastShown.mark);
    settings().flush();
}

} // namespace doraven::test
