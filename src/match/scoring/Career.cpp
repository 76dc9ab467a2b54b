/*
 * Folds a finished innings into the records of the shared GameState, and decides when a prompt
 * screen is due. addToCareer reads the manager both as an Innings and as the holder of the bowling
 * side, while recordSlog and recordLevelWon set the stars of their own modes. The prompts live in
 * the settings instead: countMatchForPrompts advances the counter that checkForRatingAndBonusLayer
 * reads, so a match must be counted before the check if it is to be included.
 */
#include "match/scoring/Career.h"

#include "core/GameState.h"
#include "core/PromptRecords.h"
#include "core/SettingKeys.h"
#include "engine/base/Log.h"
#include "engine/data/Settings.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/TManager.h"

#include <optional>

namespace doraven {
namespace {

/// The prompts take turns.
struct Prompt {
    MenuScreenId screen;
    PromptRecord record;
    /// The one whose showing makes it this one's turn.
    PromptRecord follows;
};

// The rows form a ring: like leads to rating, rating to follow, and follow back to like.
constexpr std::array kPrompts{
    Prompt{kScreenRating, kRatingPrompt, kLikePrompt},
    Prompt{kScreenBonusFollow, kFollowPrompt, kRatingPrompt},
    Prompt{kScreenBonusLike, kLikePrompt, kFollowPrompt},
};
constexpr int kMatchesBetweenPrompts = 3;
constexpr int kMostRepeats = 3;

void updateStats(GameState& game, const Innings& innings)
{
    ++game.careerGames;
    game.careerBallsFaced += innings.ballsBowled();
    game.careerSixes += innings.sixes;
    game.careerFours += innings.fours;
    game.careerRuns += innings.runs;
    game.careerWicketsLost += innings.wickets;

    // Dropping the oldest rate first keeps the list within its cap, with the newest at the back.
    if (game.tenAvgRunRate.size() >= GameState::kRecentRunRateCount)
        game.tenAvgRunRate.erase(game.tenAvgRunRate.begin());
    game.tenAvgRunRate.push_back(innings.runRate);
}

void updateBowlerStats(GameState& game, const TManager& manager)
{
    for (const PlayerPtr& bowler : manager.bowlingTeam->bowlers) {
        // He bowls as a leg spinner, but the records keep only the styles that they name.
        const std::optional<BowlerType> style = bowlerStyleFromName(bowler->bowlStyle);
        if (!style)
            continue;
        const BowlingStats& figures = bowler->bowlingStats;
        // The overs in the figures are whole ones, so the unfinished over is added for the man now
        // bowling: 3 overs and 2 balls make 20.
        const int balls = figures.overs * kBallsPerOver + (bowler == manager.bowler ? manager.ballsInOver : 0);
        game.bowlerStats[static_cast<size_t>(bowlerRecordIndex(*style))].add(balls, figures.runs, figures.wickets);
    }
}

// The one-star threshold is only logged; starsFor decides by the upper two.
int rateStars(float runRate, const StarThresholds& thresholds)
{
    logInfo("TS: %f", thresholds.threeStar);
    logInfo("TWOSTAR: %f", thresholds.twoStar);
    logInfo("OS: %f", thresholds.oneStar);
    return starsFor(runRate, thresholds);
}

} // namespace

void addToCareer(const TManager& manager)
{
    GameState& game = GameState::sharedGameState();
    updateStats(game, manager);
    updateBowlerStats(game, manager);
}

void recordSlog(const Innings& innings)
{
    GameState& game = GameState::sharedGameState();
    const int overs = game.oversPerInnings;
    // Up to 5 overs gives 0, 6 to 10 gives 1, and anything longer 2. The same index picks both the
    // best score and the star thresholds.
    const size_t length = overs <= 5 ? 0 : overs <= 10 ? 1 : 2;
    int& best = *std::array{&game.yourBest5Overs, &game.yourBest10Overs, &game.yourBest20Overs}[length];
    best = bestScore(best, innings.runs, overs);
    game.lastMatchStars = rateStars(innings.runRate, game.assTeamData[length]);
    game.newASSRating = true;
}

void recordLevelWon(const Innings& innings)
{
    GameState& game = GameState::sharedGameState();
    game.wdLevelWon = true;
    if (game.worldLevel >= kLevelCount)
        return;
    // Read before the level is stepped on, since the stars are measured against the level just
    // played.
    game.lastMatchStars = rateStars(innings.runRate, game.teamData[static_cast<size_t>(game.wdCurrentLevel)]);
    // Only a win at the furthest level opens another: with both at 4, both become 5, while a
    // replay of level 2 moves on to 3 and leaves worldLevel at 4.
    if (++game.wdCurrentLevel > game.worldLevel)
        ++game.worldLevel;
}

void countMatchForPrompts()
{
    settings().setInt(setting::kBonusMatchCount, settings().getInt(setting::kBonusMatchCount) + 1);
}

std::optional<MenuScreenId> checkForRatingAndBonusLayer()
{
    const int matches = settings().getInt(setting::kBonusMatchCount);
    if (matches == 0 || matches % kMatchesBetweenPrompts != 0)
        return std::nullopt;
    // With nothing stored yet, the default is the like prompt's mark, which gives the rating
    // prompt the first turn.
    const int lastShown = settings().getInt(setting::kLastScreenShown, kPrompts.front().follows.mark);
    for (const Prompt& prompt : kPrompts) {
        // A showings count of 3 still qualifies; 4 does not.
        if (prompt.follows.mark == lastShown && !settings().getBool(prompt.record.rewardTakenKey) &&
            settings().getInt(prompt.record.showingsKey) <= kMostRepeats)
            return prompt.screen;
    }
    return std::nullopt;
}

} // namespace doraven
