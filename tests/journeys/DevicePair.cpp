/*
 * Plays a match between two game processes over a simulated link, with a random player at each
 * screen. DevicePair moves whichever device has the earlier clock: it hands over the messages that
 * are due, lets that game run for as long as its player looks away, passes the calls the game made
 * to the other side's queue, and lets the player act. Decisions read the view stored by the last
 * advance, so act has to follow it. Link and players draw from one generator, so the order of the
 * draws shapes a run.
 */
#include "journeys/DevicePair.h"

#include "core/GameTypes.h"
#include "engine/data/Json.h"
#include "layout/Resolution.h"
#include "support/Finger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace doraven::test {
namespace {

using R = Resolution;

constexpr Size kScreen{480, 320};
constexpr float kLongestDelay = 2;
/// Less than the time for which a result is shown.
constexpr float kLongestGlance = 1.5f;
/// Less than the time from a fast ball's release to its first window.
constexpr float kWatchfulGlance = 0.2f;
constexpr float kFrame = HeadlessActivity::kFrameSeconds;
/// Several times the length of the longest match.
constexpr float kForEver = 4000;

constexpr std::array kResults{kWon, kLost, kTied, kWonByMercy, kLostByMercy};

int ballsBowled(const Value& match)
{
    return match["overs"].toInt() * kBallsPerOver + match["balls"].toInt();
}

// Drags 100 points to the left in two moves, starting at the middle of a 480x320 screen, then
// gives the page a second to come to rest before the next touch.
void turnPage(DrivenGame& game)
{
    for (const char* command : {"down 240 160", "move 220 160", "wait 0.02", "move 140 160", "up 140 160", "wait 1"})
        game.tell(command);
}

} // namespace

// m_home is declared before m_game, so the folder exists when its path goes onto the command line,
// and it is removed only after the game object is gone.
RemotePlayer::RemotePlayer(std::mt19937& random, uint32_t seed)
    : m_random(random), m_game({"--size", "480x320", "--home", m_home.path(), "--seed", std::to_string(seed)})
{
}

void RemotePlayer::findTeamChoice()
{
    constexpr int kPagesToTwoPlayers = 6;
    advance(7);
    m_game.tap(kScreen.centre());
    advance(3);
    m_game.tap(find(R::IPhone_Play_Button).value());
    advance(1);
    for (int page = 0; page < kPagesToTwoPlayers; ++page)
        turnPage(m_game);
    m_game.tap(kScreen.centre());
    advance(1);
    if (!isAtTeamChoice())
        abandonTest("The way to the team choice led to " + m_view["scene"].text());
}

void RemotePlayer::enterLobby()
{
    for (auto pages = m_random() % 14; pages > 0; --pages)
        turnPage(m_game);
    m_game.tap(kScreen.centre());
    advance(1);
    record = {};
    wantsToQuit = false;
    m_ballComing = false;
}

Value RemotePlayer::advance(float seconds)
{
    m_game.tell("wait " + std::to_string(seconds));
    // Still reads the old view: this line has to stay ahead of the look, or isStrokeDue would
    // compare the clock with itself and take a running match for a paused one.
    m_clockBefore = timingClock();
    m_heard = false;
    m_view = m_game.ask("look");
    EXPECT_EQ(m_view["problems"].size(), 0u) << toCompactJson(m_view["problems"]);
    note();
    return m_view["calls"];
}

void RemotePlayer::note()
{
    const Value& match = m_view["match"];
    const std::string score =
        std::to_string(ballsBowled(match)) + ": " + match["runs"].text() + '/' + match["wickets"].text();
    // A look that finds the score unchanged adds nothing, and nor does one before an innings'
    // first ball.
    if (ballsBowled(match) > 0 && (record.scores.empty() || record.scores.back() != score))
        record.scores.push_back(score);
    for (const char* result : kResults) {
        if (match["matchOver"].toBool() && find(result))
            record.result = result;
    }

    // The order of the two tests matters: the flag is spent only once the ball can be played, so
    // the plan is asked once for a delivery, however many looks that takes.
    if (isFacingBall() && std::exchange(m_ballComing, false))
        m_intention = plan(ballsBowled(match));
    if (m_intention && (!m_intention->shot.timing || !isFacingBall()))
        m_intention.reset();
}

void RemotePlayer::hear(const std::string& command)
{
    m_game.tell(command);
    m_heard = true;
    m_ballComing |= command.find("bowlCode") != std::string::npos;
}

bool RemotePlayer::isFacingBall() const
{
    constexpr int kPlayBall = 1;
    return m_view["match"]["ballInPlay"].toBool() && m_view["match"]["state"].toInt() == kPlayBall;
}

bool RemotePlayer::isAtTeamChoice() const
{
    return m_view["scene"].text() == "MultiplayerTeamSelectionMenu" && !m_view["transition"].toBool() &&
           !m_view["dialog"];
}

std::optional<Point> RemotePlayer::find(std::string_view nameStart) const
{
    for (const Value& node : m_view["nodes"].items()) {
        const Value& box = node["rect"];
        if (node["image"].text().starts_with(nameStart) || node["text"].text().starts_with(nameStart))
            return Rect{box[0].toFloat(), box[1].toFloat(), box[2].toFloat(), box[3].toFloat()}.centre();
    }
    return std::nullopt;
}

float RemotePlayer::patience()
{
    if (m_ballComing)
        return kWatchfulGlance;
    if (!m_intention || (isHeld() && !m_heard))
        return std::uniform_real_distribution(kFrame, kLongestGlance)(m_random);
    // GAME_FPS serves here as the seconds in one unit of the timing clock. The wait is rounded up
    // to whole frames: with 2.3 frames left he waits 3, and with the moment already past he still
    // waits 1, so time always moves on.
    const float timeLeft = (*m_intention->shot.timing - timingClock()) * R::GAME_FPS;
    return std::max(std::ceil(timeLeft / kFrame), 1.0f) * kFrame;
}

/// The pause menu stays in sight for a moment after the ball has moved on.
bool RemotePlayer::isStrokeDue() const
{
    const bool paused = isHeld() || (find(R::RESUME_BUTTON) && timingClock() == m_clockBefore);
    return m_intention && !paused && timingClock() >= *m_intention->shot.timing;
}

void RemotePlayer::act()
{
    // At most one branch runs in a step, and a stroke that is due comes before any button. A
    // button left alone on a failed draw is met again at the next look, which varies the delays.
    constexpr double kReadiness = 0.6;
    if (m_view["dialog"]) {
        record.box += m_view["dialog"]["title"].text();
        m_game.tell("answer ok");
    } else if (isStrokeDue()) {
        bat();
    } else if (const std::optional<Point> onward = find(R::SCORECARD_CONT_BUTTON)) {
        if (chance(kReadiness))
            m_game.tap(*onward);
    } else if (const std::optional<Point> resume = find(R::RESUME_BUTTON)) {
        if (chance(kReadiness))
            useMenu(*resume);
    } else if (m_view["match"] && (wantsToQuit || chance(restlessness))) {
        m_game.tell(chance(0.5) ? "key back" : "background");
        m_game.tell("foreground");
    } else if (find("Tap a delivery")) {
        if (chance(kReadiness))
            m_game.tap(kScreen.at(0.17f + 0.33f * (m_random() % 3), 0.15f + 0.29f * (m_random() % 3)));
    }
}

void RemotePlayer::useMenu(Point resumeButton)
{
    if (wantsToQuit)
        m_game.tap(find(R::QUIT_BUTTON).value());
    else
        m_game.tap(chance(0.2) ? find(R::SCORECARD_BUTTON).value() : resumeButton);
}

void RemotePlayer::bat()
{
    const Value& match = m_view["match"];
    // Emptying the intention first limits him to one stroke for each ball.
    const auto [shot, astray] = *std::exchange(m_intention, std::nullopt);
    const bool onTheRight = isBestShotOnTheRight(match["bestShot"].text(), match["batHand"].text()) != shot.wrongSide;
    m_game.tap(astray ? kScreen.at(0.5f, 0.7f) : kScreen.at(onTheRight ? 0.9f : 0.1f, 0.2f));
}

// `random` is declared before `players`, so it is seeded before they take their reference to it.
// Seed 3 gives the two games the seeds 6 and 7.
DevicePair::DevicePair(uint32_t seed) : random(seed), players{{{random, 2 * seed}, {random, 2 * seed + 1}}}
{
    for (RemotePlayer& player : players)
        player.findTeamChoice();
}

void DevicePair::connect(size_t server)
{
    m_inbound = {};
    m_linked = {true, true};
    for (size_t side = 0; side < players.size(); ++side) {
        players[side].enterLobby();
        players[side].game().tell(side == server ? "connect server" : "connect client");
    }
}

// Messages are not sorted by due time. step looks only at the front of the queue, so one due at
// 10.5 holds back a later one due at 9.8, and the order of sending is kept.
void DevicePair::post(size_t to, std::string command)
{
    // Half of the messages come at once, so that races are run both ways.
    const float delay = std::uniform_real_distribution(-kLongestDelay, kLongestDelay)(random);
    m_inbound[to].push_back({now() + delay, std::move(command)});
}

void DevicePair::relay(size_t from, const Value& calls)
{
    for (const Value& call : calls.items()) {
        if (m_linked[from] && call[0].text() == "sendMessage") {
            post(1 - from, "receive " + call[1].text());
        } else if (call[0].text() == "disconnectBT") {
            // From here on the messages of this side are dropped, even later ones in the same
            // list; those it sent before stay on their way.
            m_linked[from] = false;
            post(1 - from, "disconnect");
        }
    }
}

void DevicePair::cutLink()
{
    // Must come before the posts, or it would discard the news of the loss as well.
    m_inbound = {};
    for (size_t side = 0; side < players.size(); ++side) {
        m_linked[side] = false;
        post(side, "disconnect");
    }
}

void DevicePair::step()
{
    const size_t side = m_clocks[1] < m_clocks[0] ? 1 : 0;
    RemotePlayer& player = players[side];
    // Handed over before patience is asked, because a delivery or a message heard during a pause
    // shortens the next glance.
    for (auto& queue = m_inbound[side]; !queue.empty() && queue.front().due <= now(); queue.pop_front()) {
        if (m_linked[side] || queue.front().command == "disconnect")
            player.hear(queue.front().command);
    }
    const float seconds = player.patience();
    m_clocks[side] += seconds;
    relay(side, player.advance(seconds));
    player.act();
}

bool DevicePair::playFor(float seconds)
{
    const auto isOver = [this] { return std::ranges::all_of(players, &RemotePlayer::isAtTeamChoice); };
    // The time is measured on the slower clock, and a failed expectation ends the play early.
    for (const float end = now() + seconds; now() < end && !isOver() && !testing::Test::HasFailure();)
        step();
    return isOver();
}

void DevicePair::playOut(Caller caller)
{
    if (!playFor(kForEver))
        abandonTest("The match has not ended. The devices show:\n" + toCompactJson(players[0].view()) +
                        toCompactJson(players[1].view()),
                    caller);
}

} // namespace doraven::test
