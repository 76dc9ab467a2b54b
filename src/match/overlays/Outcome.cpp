/*
 * Turns a finished match into the words shown or posted about it and the events reported for it.
 * `ofFinishedMatch` takes a snapshot of the shared game state, the scoring manager and, in a
 * tournament, its records; result, margin and share text are then worked out from that snapshot.
 * `reportOutcome` sends trophies and won levels to the achievement and analytics helpers and
 * leaves a flag about the final in the game state. `logMatchFinished` needs no snapshot, only the
 * mode, the quit flag and the stars it is given.
 */
#include "match/overlays/Outcome.h"

#include "core/AchievementHelper.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Text.h"
#include "core/WebAddresses.h"
#include "core/tournament/Tournament.h"
#include "match/scoring/TManager.h"

namespace doraven {
namespace {

// Words a tournament win in one of three ways: a match on the way, a final, or a World Cup final,
// the one case that gives the margin. It takes the win for granted, so the result must be checked
// before the text is used.
std::string tournamentBoast(const Outcome& outcome, const char* tournament)
{
    // These pointers borrow from `outcome`, which outlives the formatting below.
    const char* own = outcome.battingSide.c_str();
    const char* beaten = outcome.bowlingSide.c_str();
    if (!outcome.isFinal)
        return FormattedString("I just steered %s to victory over %s in the Doraven %s!", own, beaten, tournament);
    if (outcome.mode != kModeWorldCup)
        return FormattedString("I just won the Doraven %s for %s, beating %s in the final!", tournament, own, beaten);
    return FormattedString("I just won the Doraven %s for  %s, beating %s by %d wickets in the final!", tournament, own,
                           beaten, kWicketsPerInnings - outcome.wickets);
}

std::string boast(const Outcome& outcome, SocialNetwork network)
{
    // The tournaments differ only in the name they pass on. The default text claims no win, only a
    // score such as 84/3, which suits a mode without a target.
    switch (outcome.mode) {
    case kModeRadorEraroderur:
        return FormattedString("I just beat %s in Doraven Rador Eraroderur%s", outcome.bowlingSide.c_str(),
                               network == SocialNetwork::twitter ? "!" : "");
    case kModeWorldCup:
        return tournamentBoast(outcome, "World Cup");
    case kModeIPL:
        return tournamentBoast(outcome, "Premier League");
    case kModeDOD:
        return tournamentBoast(outcome, "World T2");
    default:
        return FormattedString("I just slogged my way to %d/%d as %s in Doraven Duv Irez Uzud", outcome.runs,
                               outcome.wickets, outcome.battingSide.c_str());
    }
}

// Expects a tournament final that the player has won. `kModeDOD` gets the analytics event but no
// achievement. Within the branch, whatever is not the World Cup counts as the IPL, so a further
// tournament mode would need a case of its own.
void reportTrophy(const Outcome& outcome)
{
    if (outcome.mode != kModeDOD) {
        const bool isWorldCup = outcome.mode == kModeWorldCup;
        AchievementHelper& achievements = AchievementHelper::sharedHelper();
        achievements.reportAchivement(isWorldCup ? ACH_WORLD_CUP : ACH_IPL);
        if (outcome.isUndefeated)
            achievements.reportAchivement(isWorldCup ? ACH_WORLD_CUP_PERFECT : ACH_IPL_PERFECT);
    }
    FlurryHelper::sharedHelper().logFlurryEventWithParameter(
        FormattedString("%s - won", Tournament::forMode(outcome.mode).format().name), "undefeated",
        outcome.isUndefeated ? "yes" : "no");
}

} // namespace

Outcome Outcome::ofFinishedMatch()
{
    const GameState& game = GameState::sharedGameState();
    const TManager& manager = TManager::sharedTManager();
    Outcome outcome{.mode = game.gameMode,
                    .battingSide = manager.battingTeam->name,
                    .bowlingSide = manager.bowlingTeam->name,
                    .runs = manager.runs,
                    .wickets = manager.wickets,
                    .target = game.targetScore};
    // Outside a tournament both flags keep their default of false, so later code can test
    // `isFinal` without looking at the mode first.
    if (isTournament(game.gameMode)) {
        const TournamentRecords& records = Tournament::forMode(game.gameMode).records();
        outcome.isFinal = records.isOver();
        outcome.isUndefeated = records.userIsUndefeated();
    }
    return outcome;
}

ChaseResult Outcome::result() const
{
    return mode == kModeDuvIrezUzud ? ChaseResult::undecided : chaseResult(target, runs, true);
}

std::string Outcome::margin() const
{
    switch (result()) {
    case ChaseResult::won:
        // The margin is the wickets still in hand: with 3 lost, it is `kWicketsPerInnings` less 3.
        return FormattedString("... by %i wickets", kWicketsPerInnings - wickets);
    case ChaseResult::lost:
        return FormattedString("... by %i runs", target - runs);
    case ChaseResult::tied:
        return "Woah! What a nail-biter!";
    default:
        return {};
    }
}

std::string shareText(const Outcome& outcome, SocialNetwork network)
{
    return boast(outcome, network) + " " + WebAddresses::sharedAddresses().downloadLink + " #Doraven";
}

void reportOutcome(const Outcome& outcome)
{
    // `finalJustWon` is assigned on every call, not only set, so a match that is no final clears
    // what an earlier one left.
    GameState& game = GameState::sharedGameState();
    const bool won = outcome.result() == ChaseResult::won;

    // A level final goes to the player too, though it earns no achievement.
    game.finalJustWon = outcome.isFinal && outcome.result() != ChaseResult::lost;
    if (outcome.isFinal && won)
        reportTrophy(outcome);

    // The level and the stars come from the live game state, not from the outcome, so this must
    // run while they still belong to the match just played.
    if (outcome.mode == kModeRadorEraroderur && won) {
        FlurryHelper::sharedHelper().logFlurryEventWithParameter("Rador Eraroderur - dominated", "level",
                                                                 std::to_string(game.wdCurrentLevel), "rating",
                                                                 std::to_string(game.lastMatchStars));
    }
}

void logMatchFinished(GameMode mode, bool quit, int stars)
{
    FlurryHelper& flurry = FlurryHelper::sharedHelper();
    const char* quitAnswer = quit ? "yes" : "no";
    switch (mode) {
    case kModeDuvIrezUzud:
        // The overs are part of the event's name, so each length of match is counted as its own
        // event, such as "Duv Irez Uzud, 5 overs - finished". Here the quit answer is not sent.
        return flurry.logFlurryEventWithParameter(
            FormattedString("Duv Irez Uzud, %i overs - finished", GameState::sharedGameState().oversPerInnings),
            "rating", std::to_string(stars));
    case kModeRadorEraroderur:
        return flurry.logFlurryEventWithParameter("Rador Eraroderur - finished", "quit", quitAnswer, "rating",
                                                  std::to_string(stars));
    case kModeAcademy:
        return flurry.logFlurryEventWithParameter("Academy - finished", "quit", quitAnswer);
    default:
        return;
    }
}

} // namespace doraven
