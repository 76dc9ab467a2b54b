#pragma once

#include "core/GameData.h"
#include "core/GameTypes.h"

namespace doraven {

/// All that a match knows about one ball, from its choice until the next is chosen. Clocks count game frames.
struct Delivery {
    enum class Phase {
        /// Not started, or come to the end of its path.
        dead,
        /// The bounce spot and the best shot are being shown.
        hint,
        runUp,
        /// On its way from the bowler's hand.
        flight,
        /// On its way from the bat or the pad.
        shot,
    };

    Phase phase = Phase::dead;
    /// What is left of the hint or of the run-up.
    float countdown = 0;

    DeliveryCode deliveryCode;
    const BallPath* path = nullptr;
    const BattingActions* battingAction = nullptr;

    /// From the release to the bat.
    float deliveryClock = 0;
    /// Since the timing's start frame, for as long as the batsman has not tapped; otherwise 0.
    float timingClock = 0;
    /// The timing clock at the tap.
    float tapTiming = 0;
    /// Runs, or `kOut`.
    int lastBallRuns = 0;
    /// How the batsman is out, as the score card will say once the ball is counted.
    std::string dismissal;
    /// How `dismissal` begins for a batsman who is bowled.
    static constexpr char kBowledBy[] = "Bowled by ";

    /// The ball's one tap has been used.
    bool tapped = false;
    /// It is settled that the batsman does not play the ball.
    bool ballMissed = false;
    /// The ball has been counted.
    bool ballDone = false;
    /// It was the last of a power over.
    bool powerOverFinished = false;

    /// What is still to come, each cleared when it happens: the ball breaks the stumps as it passes the batsman or just
    /// after it leaves the bat; a ball played on rolls onto them late in the shot; the keeper takes an edge.
    bool bowledPending = false;
    bool bowledOffShot = false;
    /// The stumps have been broken by the first of those: the ball never got away.
    bool bowledAtOnce = false;
    bool keeperCatchPending = false;
    /// Also still to come: the fielders who catch the ball, who stop it, and who leap at a six.
    const Fielding* pendingCatch = nullptr;
    const Fielding* pendingStop = nullptr;
    std::optional<int> pendingJump;
};

} // namespace doraven
