/*
 * Looks at the running game between two frames and puts the first broken rule it finds into words.
 * The checks read the stage handed in, the texts and quads about to be drawn, and the game's
 * shared singletons; each answers nothing when its rule holds. The two sheets at the end spell the
 * career and the tournaments under way as text, keyed by name.
 */
#include "monkey/Invariants.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "core/tournament/Tournament.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "layout/Resolution.h"
#include "match/scoring/TManager.h"
#include "monkey/Stage.h"

#include <algorithm>

namespace doraven::test {
namespace {

using Breach = std::optional<std::string>;

// Both the table check and the tournament sheet walk this list, so a tournament mode left out of
// it is neither checked nor reported.
constexpr std::array kTournaments{kModeWorldCup, kModeIPL, kModeDOD};
/// Several times as many as the fullest screen has.
constexpr int kMostNodes = 3000;

/// A league board's back key asks its question again while it is up, and the newest question takes the finger.
bool mayLieOnItsTwin(const Stage& stage, const Button& button)
{
    const bool onLeagueBoard = std::ranges::any_of(
        stage.layers, [](const std::string& layer) { return layer.starts_with("IPL") || layer.starts_with("DOD"); });
    return onLeagueBoard && (button.name == Resolution::WORLDCUP_TV_LEAVE_BUTTON ||
                             button.name == Resolution::WORLDCUP_TV_RETIRE_BUTTON);
}

// The order matters only for the wording: the first rule broken is the one reported.
Breach inStage(const Stage& stage)
{
    if (stage.nodeCount > kMostNodes)
        return "nodes are piling up";
    for (const std::string& layer : stage.layers) {
        // The count includes the layer itself, so one is normal and two is a duplicate.
        if (std::ranges::count(stage.layers, layer) > 1)
            return layer + " is showing twice";
    }
    for (const Button& button : stage.buttons) {
        // Comparing addresses keeps a button from being its own twin. Two buttons of one name at
        // different places are fine.
        const auto isTwin = [&](const Button& other) {
            return &other != &button && other.name == button.name && other.centre() == button.centre();
        };
        if (std::ranges::any_of(stage.buttons, isTwin) && !mayLieOnItsTwin(stage, button))
            return "the button " + button.name + " lies on its twin";
    }
    return std::nullopt;
}

Breach inTexts()
{
    // Traces of a number or a format gone wrong that would reach the player as text.
    constexpr std::array kSlips{"nan", "inf", "(null)", "%d", "%i", "%s", "%f", "2147483"};
    for (const ShownNode& node : look::stagedNodes()) {
        for (const std::string_view slip : kSlips) {
            const size_t at = node.kind == ShownNode::text ? node.name.find(slip) : std::string::npos;
            // A lower-case letter after the slip means it is the start of a longer word: "info"
            // passes, "inf" and "inf runs" do not. At the very end of the text the index equals
            // the size, where std::string yields a null character. The cast is needed because
            // islower is undefined for negative values.
            if (at != std::string::npos && !std::islower(static_cast<unsigned char>(node.name[at + slip.size()])))
                return "a text reads \"" + node.name + '"';
        }
    }
    return std::nullopt;
}

Breach inPicture()
{
    DrawList list;
    Director::sharedDirector().compose(list);
    for (const Quad& quad : list.quads()) {
        for (const Vertex& corner : quad) {
            // One sum tests all four numbers, as a NaN or an infinity in any of them survives the
            // addition, and opposite infinities make a NaN.
            if (!std::isfinite(corner.position.x + corner.position.y + corner.texCoord.x + corner.texCoord.y))
                return "something is drawn at a place that is not a number";
        }
    }
    return std::nullopt;
}

Breach inScore(const TManager& score, GameMode mode)
{
    constexpr int kMostRunsOffABall = 6;
    // A completed over must already have been carried into the overs, so the count runs from 0 to
    // one less than a full over.
    if (score.ballsInOver < 0 || score.ballsInOver >= kBallsPerOver)
        return "the over has too many balls";
    // After 12 balls at most 72 runs are possible, and before the first ball none.
    if (score.runs < 0 || score.runs > kMostRunsOffABall * score.ballsBowled())
        return "the runs cannot have come off so few balls";
    // The academy is held to neither the innings limits nor the batsmen's sums below.
    if (mode == kModeAcademy)
        return std::nullopt;
    if (score.wickets > kWicketsPerInnings || score.ballsBowled() > score.oversLimit * kBallsPerOver)
        return "the innings has gone past its end";

    // Every run and ball of the score has to be credited to some batsman of the batting side,
    // including those already out.
    int runs = 0, balls = 0;
    for (const PlayerPtr& batsman : score.battingTeam->players) {
        runs += batsman->battingStats.runs;
        balls += batsman->battingStats.balls;
    }
    if (runs != score.runs || balls != score.ballsBowled())
        return "the batsmen's figures do not add up to the score";
    return std::nullopt;
}

Breach inMatchState()
{
    const GameState& game = GameState::sharedGameState();
    // Nothing is judged during a change of scene, when the flags may not yet agree with the match.
    if (Director::sharedDirector().isChangingScene())
        return std::nullopt;
    if (game.currentGamePlay)
        return inScore(TManager::sharedTManager(), game.gameMode);
    if (game.matchRunning || game.isPaused || game.scoreCardShown || game.bowlingBannerShown ||
        game.powerOverSplashShown || game.matchIntroShown || game.upsellLayerShown || game.currentBatsman)
        return "a match that has gone is still marked as running, paused or covered";
    return std::nullopt;
}

Breach inTables()
{
    for (const GameMode mode : kTournaments) {
        for (const StageRecords& stage : Tournament::forMode(mode).records().stages) {
            // For example, 3 won, 1 lost and 1 tied need exactly 5 played. This holds for
            // tournaments that are not under way too.
            const auto addsUp = [](const TeamRecord& team) { return team.won + team.lost + team.tie == team.played; };
            if (!std::ranges::all_of(stage.teams, addsUp))
                return "a team's results do not add up to its matches";
        }
    }
    return std::nullopt;
}

// The space after each number keeps neighbours apart, so 1, 23 and 12, 3 read differently, and
// lets lists be joined directly.
std::string spell(const auto& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += std::to_string(number) + ' ';
    return text;
}

} // namespace

std::optional<std::string> findBrokenInvariant(const Stage& stage)
{
    // All five checks run before the loop starts; their order decides which breach is reported
    // when several are found.
    for (const Breach& breach : {inStage(stage), inTexts(), inPicture(), inMatchState(), inTables()}) {
        if (breach)
            return breach;
    }
    return std::nullopt;
}

ProgressSheet careerInMemory()
{
    const GameState& game = GameState::sharedGameState();
    return {
        {"career", spell(std::array{game.careerGames, game.careerRuns, game.careerBallsFaced, game.careerWicketsLost})},
        {"best scores", spell(std::array{game.yourBest5Overs, game.yourBest10Overs, game.yourBest20Overs})},
        {"slog stars", spell(game.ASSRating5) + spell(game.ASSRating10) + spell(game.ASSRating20)},
        {"levels", std::to_string(game.worldLevel) + ": " + spell(game.WDRating)},
        {"achievements", spell(game.achievementFlags)},
    };
}

ProgressSheet tournamentsInMemory()
{
    ProgressSheet sheet;
    for (const GameMode mode : kTournaments) {
        const Tournament& tournament = Tournament::forMode(mode);
        const TournamentRecords& records = tournament.records();
        // A tournament not under way gets no entry at all. One that is must have a user record, as
        // it is dereferenced here.
        if (tournament.isUnderWay()) {
            sheet[tournament.format().name] =
                FormattedString("%s, %d points after %d", records.userTeam.c_str(), records.userRecord()->points,
                                records.userRecord()->played);
        }
    }
    return sheet;
}

} // namespace doraven::test
