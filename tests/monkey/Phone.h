#pragma once

#include "host/headless/HeadlessActivity.h"
#include "monkey/Dice.h"
#include "monkey/Invariants.h"
#include "monkey/Peer.h"
#include "monkey/Report.h"
#include "support/ContentServer.h"

namespace doraven {
class Node;
}

namespace doraven::test {

/// The device in the monkey's hands, with a content server and a second player within its reach. It watches the game
/// as time passes, and writes what it sees into the report. After the first fault time stands still.
class Phone {
public:
    Phone(const HeadlessOptions& options, Report& report);

    /// Kills the game, if it is running, and starts it some time later. The store, the connection and what the
    /// activity can do are then drawn anew.
    void restart();
    /// The same by way of the background, after which all progress must still be there.
    void closeAndRestart();

    HeadlessActivity& activity() { return *m_activity; }
    void waitFrames(int64_t count);
    void wait(float seconds) { waitFrames(HeadlessActivity::framesIn(seconds)); }

    void fail(const std::string& fault);

    /// Since another scene came on stage or a ball was counted.
    float secondsWithoutProgress() const;

private:
    void runFrame();
    /// Checks the invariants, and notes what is showing.
    void inspect();
    void followProgress();
    void checkThatMatchGoesOn();
    void checkWhatWasLoaded();
    void checkDialog();

    Report& m_report;
    Dice m_dice;
    HeadlessOptions m_options;
    ContentServer m_server;
    std::optional<Peer> m_peer;
    std::optional<HeadlessActivity> m_activity;

    std::weak_ptr<const Node> m_scene;
    std::vector<std::weak_ptr<const Node>> m_formerScenes;
    int m_ballsBowled = 0;
    int64_t m_frameOfProgress = 0;
    /// Those since then in which a match had nothing to wait for.
    int64_t m_framesOfPlay = 0;
    /// What the game that is starting must find.
    std::optional<ProgressSheet> m_savedProgress;
};

} // namespace doraven::test
