#pragma once

#include "support/DrivenGame.h"
#include "support/Folders.h"
#include "support/TestBatsman.h"

#include <deque>
#include <random>

namespace doraven::test {

/// The pictures of the results, as the side that won, lost or tied sees them.
inline constexpr char kWon[] = "iphone_you_win.png";
inline constexpr char kLost[] = "iphone_you_lost.png";
inline constexpr char kTied[] = "iphone_tie.png";
inline constexpr char kWonByMercy[] = "iphone_mercy_win.png";
inline constexpr char kLostByMercy[] = "iphone_mercy_loss.png";

struct PlannedShot {
    Shot shot;
    /// The finger comes down outside both hit areas.
    bool astray = false;
};
/// What a player does with each ball of his innings, counted from 0.
using BattingPlan = std::function<PlannedShot(int ball)>;

/// What one player has seen of a match.
struct MatchRecord {
    /// "balls: runs/wickets" after every ball of both innings.
    std::vector<std::string> scores;
    /// The picture of the result, and the title of any box.
    std::string result;
    std::string box;
};

/// A game in a process of its own, and a player who sees its screen and plays it with a finger.
class RemotePlayer {
public:
    RemotePlayer(std::mt19937& random, uint32_t seed);

    /// From the launch to the two-player team choice.
    void findTeamChoice();
    /// From there into the lobby, with a fresh record.
    void enterLobby();

    /// Lets time pass and looks at the screen. Answers the calls made to the activity meanwhile.
    Value advance(float seconds);
    /// How long he looks away next: never so long that he would miss the moment for his stroke.
    float patience();
    /// Hands the device one of the link's callbacks, as a command.
    void hear(const std::string& command);
    /// Does what the screen asks for, sooner or later.
    void act();

    bool isAtTeamChoice() const;
    const Value& view() const { return m_view; }

    DrivenGame& game() { return m_game; }

    BattingPlan plan;
    /// The chance, each time that he acts, that he pauses the match or leaves the app for a moment.
    double restlessness = 0;
    /// He quits at the next opportunity.
    bool wantsToQuit = false;
    MatchRecord record;

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    std::optional<Point> find(std::string_view nameStart) const;
    void note();
    void useMenu(Point resumeButton);
    void bat();
    bool isFacingBall() const;
    float timingClock() const { return m_view["match"]["timingClock"].toFloat(); }
    bool isHeld() const { return find("YOUR OPPONENT HAS PAUSED").has_value(); }
    bool isStrokeDue() const;

    std::mt19937& m_random;
    TemporaryFolder m_home;
    DrivenGame m_game;
    Value m_view;
    /// For the ball that is on its way, until he has played it.
    std::optional<PlannedShot> m_intention;
    bool m_ballComing = false;
    /// The timing clock when he looked before, and whether a message has come since he last did.
    float m_clockBefore = 0;
    bool m_heard = false;
};

/// Two players, and a link between their devices that delays each message by up to two seconds but keeps their order.
class DevicePair {
public:
    explicit DevicePair(uint32_t seed);

    /// Both go to the lobby and are connected; `players[server]` bats first.
    void connect(size_t server = 0);
    /// Answers whether both are back at the team choice within that much time.
    bool playFor(float seconds);
    /// The test ends unless the match comes to an end, one way or another.
    void playOut(Caller caller = Caller::current());
    /// Whatever is on its way is lost, and each device hears of the loss in its own time.
    void cutLink();

    std::mt19937 random;
    std::array<RemotePlayer, 2> players;

private:
    struct Transit {
        float due;
        std::string command;
    };

    void post(size_t to, std::string command);
    void relay(size_t from, const Value& calls);
    void step();
    float now() const { return std::min(m_clocks[0], m_clocks[1]); }

    /// Each device has its own; the one that is behind moves next.
    std::array<float, 2> m_clocks{};
    std::array<std::deque<Transit>, 2> m_inbound;
    std::array<bool, 2> m_linked{};
};

} // namespace doraven::test
