/*
 * Keeps the score of the innings being played and passes each ball's result to the batsman, the
 * bowler, the HUD and the after-match counters. The teams must be set first, since resetInnings
 * works through them. bowlCompleted is the path of a ball: it marks the strip, applies the result,
 * advances the over and then refreshes the rates. Milestones and achievements met on the way are
 * only noted; updateHud celebrates and reports them later, and endGame reports what is still
 * waiting.
 */
#include "match/scoring/TManager.h"

#include "core/AchievementHelper.h"
#include "core/GameState.h"
#include "engine/platform/Audio.h"
#include "match/academy/SMManager.h"
#include "match/rigs/Figures.h"
#include "match/scene/GamePlay.h"
#include "match/scene/Ground.h"
#include "match/scoring/DVHUD.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/UpsellCounters.h"

#include <limits>
#include <optional>
#include <utility>

namespace doraven {
namespace {

constexpr int kCentury = 100;

GameState& game()
{
    return GameState::sharedGameState();
}

/// One batsman faces every ball there, and nobody keeps his record.
bool inAcademy()
{
    return game().gameMode == kModeAcademy;
}

void report(AchievementIndex achievement)
{
    AchievementHelper::sharedHelper().reportAchivement(achievement);
}

// Modes that are not listed have no achievement for a six.
std::optional<AchievementIndex> sixAchievement()
{
    switch (game().gameMode) {
    case kModeDuvIrezUzud:
        return ACH_SLOG_SIX;
    case kModeRadorEraroderur:
        return ACH_WD_SIX;
    case kModeWorldCup:
        return ACH_WC_SIX;
    case kModeIPL:
        return ACH_IPL_SIX;
    default:
        return std::nullopt;
    }
}

void countWicketForAfterMatchCard(BowlerType style)
{
    UpsellCounters& counters = upsellCounters();
    ++counters.wickets;
    // Each comparison adds 0 or 1. A wicket to plain fast bowling shows only in the total, and
    // both kinds of spin share one counter.
    counters.wicketsToInSwing += style == kBowlerFastInSwing;
    counters.wicketsToOutSwing += style == kBowlerFastOutSwing;
    counters.wicketsToMedium += style == kBowlerMedium;
    counters.wicketsToSpin += style == kBowlerOffSpin || style == kBowlerLegSpin;
}

} // namespace

bool TManager::setBatBowlTeams(std::string_view battingName, std::string_view bowlingName)
{
    const Table<TeamPtr>& teams = game().gameMode == kModeDOD ? game().dodTeams : game().teams;
    const TeamPtr* batting = lookUp(teams, battingName);
    const TeamPtr* bowling = lookUp(teams, bowlingName);
    // Both names are checked before either team is replaced, so a failed call leaves the previous
    // teams and score as they were.
    if (!batting || !bowling)
        return false;
    battingTeam = *batting;
    bowlingTeam = *bowling;
    resetInnings();
    return true;
}

bool TManager::setBatBowlColor() const
{
    // Kits are looked up by team name, with the suffix added in kModeDOD, so the teams must have
    // been set. As with the teams, nothing changes unless both are found.
    const char* suffix = game().gameMode == kModeDOD ? " - T20" : "";
    const Kit* batting = lookUp(game().batColourData, battingTeam->name + suffix);
    const Kit* bowling = lookUp(game().batColourData, bowlingTeam->name + suffix);
    if (!batting || !bowling)
        return false;
    game().battingKitColours = *batting;
    game().bowlingKitColours = *bowling;
    return true;
}

void TManager::setAcademyBowler()
{
    // A negative index becomes a huge one here and fails the range check, which leaves the
    // previous bowler in place.
    const auto index = static_cast<size_t>(academyBowlerIndex);
    if (index >= game().academyBowlers.size()) {
        logWarning("the academy has no bowler %d", academyBowlerIndex);
        return;
    }
    const AcademyBowler& chosen = game().academyBowlers[index];
    // A new Player each time, so the figures of an earlier academy bowler do not carry over.
    bowler = std::make_shared<Player>();
    bowler->name = chosen.name;
    bowler->firstname = chosen.firstname;
    bowler->lastname = chosen.lastname;
    bowler->bowlStyle = chosen.style;
    bowler->bowlerType = Team::setBowlerType(chosen.style);
    academyBowlerColour = chosen.colour;
}

void TManager::resetInnings()
{
    // Assigning through the base resets only the Innings part, so the chosen teams survive for the
    // calls below.
    static_cast<Innings&>(*this) = {};
    showCurrentRR = true;
    oversLimit = game().oversPerInnings;
    ResetBattingTeam();
    ResetBallingTeam();
    bowler = bowlingTeam->bowlers.front();
}

void TManager::ResetBattingTeam() const
{
    for (const PlayerPtr& player : battingTeam->players)
        player->battingStats = {};
    // Every status was cleared above; only the two at the crease start as not out.
    striker().battingStats.status = kNotOut;
    getNonStriker().battingStats.status = kNotOut;
}

void TManager::ResetBallingTeam() const
{
    for (const PlayerPtr& player : bowlingTeam->bowlers)
        player->bowlingStats = {};
}

// Swaps the sides but leaves the score alone. A resetInnings after it clears the new batting
// side's batting and the new bowling side's bowling, so the first innings' figures survive on both
// teams.
void TManager::changeInnings()
{
    std::swap(battingTeam, bowlingTeam);
    std::swap(game().battingKitColours, game().bowlingKitColours);
}

void TManager::displayHUD()
{
    hud = create<DVHUD>(*this);
}

void TManager::updateHud()
{
    if (!hud)
        return;
    hud->showScore(*this);
    hud->showRate(*this, showCurrentRR);
    // Successive updates alternate between the current rate and the required or projected one.
    showCurrentRR = !showCurrentRR;
    acclaim();
}

/// The celebration keeps the pace of the stroke that brought the milestone.
void TManager::acclaim()
{
    // Taking the flag and clearing it in one step keeps a milestone from being cheered twice.
    if (std::exchange(m_milestone, false)) {
        playEffect(cheerSound(game().gameMode));
        if (game().currentBatsman)
            game().currentBatsman->playBatsmanAnimationWithRestoreFrame("fifty", Rig::kAtRest, game().framePeriod);
    }
    reportEarned();
}

void TManager::reportEarned()
{
    // The list is emptied before the first report, so each entry is reported once.
    for (const AchievementIndex achievement : std::exchange(m_earned, {}))
        report(achievement);
}

void TManager::endGame()
{
    // A milestone still waiting is dropped without a cheer, but earned achievements are reported
    // all the same.
    m_milestone = false;
    reportEarned();
    hud.reset();
}

void TManager::startOver()
{
    // Wickets must fall within one over to make a hat-trick, so the count does not carry into the
    // next.
    consecutiveWickets = 0;
    if (!inAcademy())
        setBowler();
    if (hud)
        hud->showNewOver(*bowler);
}

void TManager::setBowler()
{
    // After the last over the bowler stays as he is.
    if (oversDone >= oversLimit)
        return;
    const auto over = static_cast<size_t>(oversDone);
    const std::vector<int>& order = game().bowlingIndex;
    // Bowlers go in team order when the overs equal their number, or when the order list is too
    // short for this over; otherwise the list names the slot. The remainder keeps either choice
    // within the team.
    const bool oneOverEach = oversLimit == Team::kBowlerCount || over >= order.size();
    const size_t slot = (oneOverEach ? over : static_cast<size_t>(order[over])) % Team::kBowlerCount;
    bowler = bowlingTeam->bowlers[slot];
    // Counted from 1, so slot 0 is stored as 1.
    bowler->bowlingStats.orderPosition = static_cast<int>(slot) + 1;
}

// Acts on whoever is on strike now. bowlCompleted may bring in the next batsman, so the text for a
// man who is out has to be set before it.
void TManager::setBatsmanState(std::string text) const
{
    if (!inAcademy())
        striker().battingStats.status = std::move(text);
}

// The order matters. The strip needs the ball count before UpdateOvers advances it, the ball
// belongs to the striker who faced it, before a three or a wicket changes him, and the rate needs
// the new ball count.
void TManager::bowlCompleted(int result)
{
    if (hud)
        hud->markBall(ballsInOver, result);
    if (inSkillTest())
        SMManager::sharedManager().countBall(result);
    ++upsellCounters().ballsFaced;
    ++striker().battingStats.balls;
    countResult(result);
    UpdateOvers();
    calculateRR();
}

void TManager::countResult(int result)
{
    switch (result) {
    case kOut:
        return outUpdate();
    case 2:
        return twoUpdate();
    case 3:
        return threeUpdate();
    case 4:
        return fourUpdate();
    case 6:
        return sixUpdate();
    default:
        // Any result without a case of its own counts as a dot ball, 0 included.
        return ZeroUpdate();
    }
}

void TManager::ZeroUpdate()
{
    consecutiveWickets = 0;
    ++upsellCounters().dotBalls;
}

void TManager::threeUpdate()
{
    // The runs go to the striker, so they are added before the batsmen cross.
    addRuns(3);
    ++upsellCounters().threes;
    if (!inAcademy())
        crossBatsman();
}

void TManager::fourUpdate()
{
    addRuns(4);
    ++fours;
    ++upsellCounters().fours;
    ++striker().battingStats.fours;
}

void TManager::sixUpdate()
{
    addRuns(6);
    ++sixes;
    ++upsellCounters().sixes;
    ++striker().battingStats.sixes;
    // Relies on addRuns having counted this six: only the sixth in one over brings the bowler's
    // runs to 36.
    if (bowler->bowlingStats.overRuns == kMostRunsInOver)
        earn(ACH_PERFECT_OVER);
    if (const std::optional<AchievementIndex> achievement = sixAchievement())
        earn(*achievement);
}

void TManager::addRuns(int scored)
{
    consecutiveWickets = 0;
    runs += scored;
    // The academy keeps no score of its batsman's own, and so he reaches no fifty: no milestone is cheered there.
    if (inAcademy())
        return;

    int& ownRuns = striker().battingStats.runs;
    // Compared before the runs are added, because the check needs the score on both sides of the
    // stroke.
    checkFifty(ownRuns, ownRuns + scored);
    ownRuns += scored;
    bowler->bowlingStats.runs += scored;
    bowler->bowlingStats.overRuns += scored;
}

void TManager::checkFifty(int before, int after)
{
    if (!reachesMilestone(before, after))
        return;
    m_milestone = true;
    if (game().gameMode == kModeIPL)
        earn(ACH_IPL_CENTURY);
    // True for the one stroke that crosses 100, such as a six at 96.
    if (before < kCentury && after >= kCentury) {
        if (game().gameMode == kModeDuvIrezUzud)
            earn(ACH_SLOG_CENTURY);
        earn(ACH_CENTURY);
    }
}

void TManager::outUpdate()
{
    // Runs 1, 2, 0: a third wicket in a row brings the count back to 0, so a fourth starts a new
    // hat-trick.
    consecutiveWickets = (consecutiveWickets + 1) % kHatTrick;
    ++wickets;
    countWicketForAfterMatchCard(bowler->bowlerType);
    ++bowler->bowlingStats.wickets;
    // The team's total is noted on the man who is out, before the crease is given to the next one.
    striker().battingStats.fallOfWicket = runs;
    // In the academy, or with the last wicket down, nobody comes in and the striker stays.
    if (inAcademy() || wickets >= kWicketsPerInnings)
        return;
    // The new man takes the striker's slot. The first wicket brings in player 2, counting from 0,
    // as players 0 and 1 open.
    crease[strikeSlot] = static_cast<size_t>(wickets) + 1;
    striker().battingStats.status = kNotOut;
}

void TManager::UpdateOvers()
{
    if (++ballsInOver < kBallsPerOver)
        return;
    ballsInOver = 0;
    ++oversDone;
    ++upsellCounters().oversCompleted;
    if (inAcademy())
        return;

    // The ends change with the over. After a three off the last ball the batsmen have crossed
    // twice, so the man who hit it keeps the strike.
    crossBatsman();
    BowlingStats& figures = bowler->bowlingStats;
    ++figures.overs;
    // Tested before overRuns is cleared for the next over.
    figures.maidens += figures.overRuns == 0;
    figures.overRuns = 0;
}

void TManager::calculateRR()
{
    // Runs a ball, then six of them: the HUD and the recent rates show the last digits of this order, so that 9 off
    // 40 balls read 1.3 (1.349999), where 54 / 40 would read 1.4. The after-match card counts 54 / 40.
    const int balls = ballsBowled();
    runRate = balls > 0 ? static_cast<float>(runs) / static_cast<float>(balls) * kBallsPerOver : 0;
    game().currentRunRate = runRate;
    upsellCounters().runRate = runRateOf(runs, balls);
    upsellCounters().requiredRunRate = requiredRate();
}

bool TManager::isInningsComplete() const
{
    // Looks at wickets and overs only; passing the target does not end an innings here.
    return wickets >= kWicketsPerInnings || oversDone >= oversLimit;
}

float TManager::requiredRate() const
{
    // One more than the target is needed to win: at 148 against 150, that is 3.
    const int needed = game().targetScore + 1 - runs;
    if (needed <= 0)
        return 0;
    // Over the overs left, with the balls of this one in sixths: 3 needed at 3.4 of 5 overs reads 2.3 (2.2500002),
    // and 6 off the last ball 36.0+ (36.00003).
    const float oversLeft = static_cast<float>(oversLimit) -
                            (static_cast<float>(oversDone) + static_cast<float>(ballsInOver) / kBallsPerOver);
    return oversLeft > 0 ? static_cast<float>(needed) / oversLeft : std::numeric_limits<float>::infinity();
}

void TManager::unlockAchievementAtIndex(AchievementIndex index) const
{
    if (game().achievementFlags[index])
        return;
    // The flag is set even when no match is running, and the check above then keeps the
    // achievement from being announced later.
    game().achievementFlags[index] = true;
    if (game().matchRunning && gamePlay)
        gamePlay->fireAchievement(index);
}

void TManager::MatchEnded() const
{
    if (game().gameMode != kModeRadorEraroderur)
        return;
    if (game().matchOver && game().wdLevelWon)
        report(ACH_WD_MATCH);
    // Reads the level after recordLevelWon has stepped it on, so that call has to come first for a
    // win at the last level to count.
    if (game().wdCurrentLevel == kLevelCount)
        report(ACH_WORLD_DOMINATOR);
}

} // namespace doraven
