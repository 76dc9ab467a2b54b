#pragma once

#include "host/common/Look.h"
#include "support/HeadlessTest.h"

namespace doraven::test {

/// What the test batsman does with a ball.
struct Shot {
    /// He taps on the first frame in which the timing clock reads this much; without it he leaves the ball alone.
    std::optional<float> timing;
    /// On the side that the ball does not favour.
    bool wrongSide = false;
};

/// With the standard bat each of these always gives its result.
inline constexpr Shot kTwo{8.0f}, kThree{9.0f}, kFour{10.0f}, kSix{11.0f}, kWicket{7.0f};
/// A dot ball, unless the ball hits the stumps or is stopped by the pad in front of them.
inline constexpr Shot kNoShot{};

/// Plays the match that is on stage, or about to be, with a finger: he reads the ball from `look::match()`, and taps
/// his way through the intro, the banners and the cards. A step that cannot be taken ends the test.
class TestBatsman {
public:
    explicit TestBatsman(HeadlessTest& game) : m_game(game) {}

    /// Until the next ball has left the bowler's hand.
    void waitForBall(Caller caller = Caller::current());
    /// Plays the next ball, or the one in flight, until it is counted. Answers its runs, or -1 for a wicket.
    int play(Shot shot, Caller caller = Caller::current());
    /// The first half of that: returns with the tap.
    void strike(Shot shot, Caller caller = Caller::current());
    /// Plays these shots in turn, over and over, until the match is over. Its last picture is then still showing.
    void playInnings(const std::vector<Shot>& shots, Caller caller = Caller::current());
    /// From the end of the match until its scene has gone.
    void leaveMatch(Caller caller = Caller::current());

    /// Taps the overlay that is waiting for the player, if there is one.
    bool dismissOverlay();

    /// Where a finger plays this shot at the ball in view.
    static Point placeFor(Shot shot, const MatchView& match);

private:
    void dismissOverlaysUntil(const std::function<bool()>& condition, Caller caller);

    HeadlessTest& m_game;
};

} // namespace doraven::test
