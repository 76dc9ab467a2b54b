#pragma once

#include "host/headless/HeadlessActivity.h"
#include "match/twoplayer/Message.h"
#include "monkey/Dice.h"

#include <deque>

namespace doraven::test {

/// The other device of a two-player match. It keeps to the rules of the exchange, but takes its time, pauses, quits
/// and loses the link as it pleases. It keeps no score of its own, and reads the game's instead.
class Peer {
public:
    explicit Peer(uint32_t seed) : m_dice(seed) {}

    /// Every call that the game makes to its activity.
    void hear(const Call& call);
    /// One frame passes.
    void advance();

private:
    struct Deed {
        int framesToWait;
        std::function<void()> act;
    };
    /// All that is forgotten when the link goes.
    struct Link {
        bool isUp = false;
        bool hasGreeted = false;
        bool hasNamedTeam = false;
        bool mayBowl = false;
        bool hasStartedSecondInnings = false;
        bool showsScoreCard = false;
        /// In order, each waiting from the end of the one before.
        std::deque<Deed> deeds;
    };

    void after(float longestSeconds, std::function<void()> act);
    void say(float longestSeconds, const Message& message);
    void connect();
    void answer(const Message& message);
    void introduce();
    void nameTeam();
    void playShot();
    void readScoreCard();
    void followMatch();
    void bowl();
    void interrupt();
    void hangUp();

    Dice m_dice;
    Link m_link;
};

} // namespace doraven::test
