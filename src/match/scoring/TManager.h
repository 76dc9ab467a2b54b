#pragma once

#include "core/Team.h"
#include "engine/base/Shared.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

class DVHUD;
class GamePlay;

/// The status of a batsman who is at the crease.
inline constexpr std::string_view kNotOut = "not out";

/// The figures of an innings.
struct Innings {
    int runs = 0;
    int wickets = 0;
    int oversDone = 0;
    /// Of the over in progress, so 0 again once its sixth ball is counted.
    int ballsInOver = 0;
    int fours = 0;
    int sixes = 0;
    float runRate = 0;
    /// On consecutive balls of this over; a third starts the count again.
    int consecutiveWickets = 0;

    /// The places in the batting order of the two batsmen at the crease, as the HUD lists them.
    std::array<size_t, 2> crease{0, 1};
    /// Which of those two is on strike.
    size_t strikeSlot = 0;

    int ballsBowled() const { return oversDone * kBallsPerOver + ballsInOver; }
};

/// The scorer of a match: it knows the sides, who bats and bowls, and the score, and it writes the players' records.
/// A ball is counted the moment that it is over, since the end of the match is judged and recorded then. What the
/// player is shown of it waits until the scene passes it on after its runs picture: the HUD, the crowd's cheer and the
/// batsman's celebration of a milestone, and the achievements that the ball has earned.
class TManager : public Innings {
public:
    static TManager& sharedTManager() { return shared<TManager>(); }

    /// Takes the sides of the game state's mode. Each answers false, and logs a warning, if the data lacks one.
    [[nodiscard]] bool setBatBowlTeams(std::string_view battingName, std::string_view bowlingName);
    [[nodiscard]] bool setBatBowlColor() const;
    /// Makes entry `academyBowlerIndex` of the academy's bowlers the bowler of every over.
    void setAcademyBowler();
    /// Clears the score and the records of both sides, and sends the openers in.
    void resetInnings();
    /// The sides change places, and kits, for a second innings. `resetInnings` must follow.
    void changeInnings();

    /// Makes a new HUD, which the scene then adds to itself.
    void displayHUD();
    /// Brings the HUD's score, batsmen, overs and rate up to date, and has the last ball acclaimed. The rate line
    /// changes its subject with every call.
    void updateHud();

    /// Brings on the bowler whose turn it is, and clears the marks of the last over.
    void startOver();
    /// How the striker was dismissed.
    void setBatsmanState(std::string text) const;
    /// Counts a ball, given as its runs or `kOut`, and marks it in the HUD's over strip.
    void bowlCompleted(int result);

    Player& striker() const { return batsmanIn(strikeSlot); }
    Player& getNonStriker() const { return batsmanIn(1 - strikeSlot); }
    Player& batsmanIn(size_t slot) const { return *battingTeam->players[crease[slot]]; }
    /// All out, or no over left.
    bool isInningsComplete() const;
    /// The runs an over that would pass the target, over the overs left: 0 once it is passed, and infinite when no
    /// ball is left.
    float requiredRate() const;

    /// Marks an achievement as earned; a running match announces one that is new.
    void unlockAchievementAtIndex(AchievementIndex index) const;

    /// Reports what a finished or abandoned match has achieved.
    void MatchEnded() const;
    /// Lets go of the HUD. The achievements of a ball that was never passed on, since the match was left during its
    /// runs picture, are earned all the same.
    void endGame();

    TeamPtr battingTeam;
    TeamPtr bowlingTeam;
    /// Of the present over; before the first, the bowler who opens.
    PlayerPtr bowler;
    int oversLimit = 5;

    /// Both are null outside a match.
    GamePlay* gamePlay = nullptr;
    std::shared_ptr<DVHUD> hud;

    /// Of an academy match: the bowler's entry among the academy's bowlers, and the batsman's hand. Both are set before
    /// the match starts.
    int academyBowlerIndex = 0;
    Hand batHand = Hand::right;
    /// The academy bowler's "Color", as `setAcademyBowler` finds it.
    std::string academyBowlerColour;

private:
    void ResetBattingTeam() const;
    void ResetBallingTeam() const;
    void setBowler();

    void countResult(int result);
    void ZeroUpdate();
    void twoUpdate() { addRuns(2); }
    void threeUpdate();
    void fourUpdate();
    void sixUpdate();
    void outUpdate();
    /// To the side's total, the striker's and the bowler's.
    void addRuns(int scored);
    void checkFifty(int before, int after);
    /// Kept for `acclaim`.
    void earn(AchievementIndex achievement) { m_earned.push_back(achievement); }
    /// What the last ball has brought.
    void acclaim();
    void reportEarned();
    void UpdateOvers();
    void calculateRR();
    void crossBatsman() { strikeSlot = 1 - strikeSlot; }

    bool showCurrentRR = true;
    /// Of the ball that is counted and not yet passed on.
    bool m_milestone = false;
    std::vector<AchievementIndex> m_earned;
};

} // namespace doraven
