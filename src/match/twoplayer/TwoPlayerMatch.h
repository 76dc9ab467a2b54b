#pragma once

#include "match/scene/GamePlay.h"
#include "match/twoplayer/DVWaitingLayer.h"
#include "match/twoplayer/Message.h"
#include "match/twoplayer/TwoPlayerRules.h"

#include <optional>

namespace doraven {

class DVBowlingOptionsLayer;
class MultiplayerHelper;

/// How far this device has come with the exchange of a ball. Only the match itself moves it on.
enum MultiplayerState : uint8_t {
    kMPSStart,
    /// From the run-up until the next delivery is due, which takes in any score card.
    kMPSBallSelected,
    /// The next delivery is being chosen.
    kMPSPlaying,
    /// The bowling device has sent its choice, and waits for the shot.
    kMPSBowlCodeSent,
    /// From the first innings' last card until both devices are ready for the second.
    kMPSNewInnings = 9,
};

/// One device's half of a match between two. The bowling player sends a delivery, the batting player plays it and
/// sends his tap back, and the bowling device replays both. Each keeps the score and decides the match by itself.
///
/// A message may come at any moment, so none of them moves the match on. Each only records its own fact about the
/// other device, where it stays until the match is ready for it; and what covers the field is worked out afresh from
/// those facts every frame. No order of pauses, cards and deliveries can therefore lose one of them.
class TwoPlayerMatch : public GamePlay {
public:
    TwoPlayerMatch();

    /// Works from the moment that the match is made. False for a message that does not fit.
    bool receive(const Message& message);

    /// The other device has played a ball of the chase and closed the card after it, and this one has yet to count
    /// that ball. If it was the last, the other player is free to leave, and the link is needed no more.
    bool mayHoldLastBall() const;
    /// Stops the match where it is, for the link to lead away from it.
    void abandon();

    void pauseMenu() override;
    void quitPMenu() override;
    void removeScoreCard() override;

protected:
    /// TwoPlayerMatch.cpp: the course of the match.
    void onEnter() override;
    void onExit() override;
    void gameLoop() override;
    void ccTouchesBegan(const Touch& touch) override;
    void ballStart(float frames) override;
    void updateOverStats() override;
    void MatchEnds() override;
    void ballCountUpdate() override;
    void reportQuit() override;

    /// TwoPlayerMatchOverlays.cpp
    void resumePMenu() override;
    bool fieldStaysCoveredAfterPause() const override;
    void displayScoreBoard() override;
    void displayMatchEndScreen() override;

private:
    /// What the other device has said about the present ball. It is kept until that ball has been counted here.
    struct Received {
        std::optional<DeliveryCode> delivery;
        std::optional<BatCode> shot;
        bool cardClosedAfterShot = false;
    };

    /// TwoPlayerMatch.cpp
    bool receiveDelivery(std::string_view value);
    bool receiveShot(std::string_view value);
    void peerClosedScoreCard();
    void multiplayerGameLoop();
    void resetMultiplayerDataAfterBall();
    /// What is left to do once the other player's pause is over, and the overlays have followed.
    void peerResumed();
    void sendDelivery(int code);
    void bowlMultiplayer(GamePlayState state);
    void ballStartMultiplayer(float frames);
    void multiplayerEngine();
    void checkMultiplayerMatchEnd();
    /// Once for each ball that this device has batted, when all that follows from it here has been decided.
    void sendShot();
    void resetAfterInnings();
    void startSecondInnings();

    /// TwoPlayerMatchOverlays.cpp
    void updateOverlays();
    bool isHeldByPeer() const;
    /// Shows the most pressing reason to wait, if there is any.
    void showWaitingLayers();
    void hideWaitingLayers();
    void showWaitingLayer(WaitingLayerKind kind);
    void showWaitingPauseMenuScreen() { showWaitingLayer(kOpponentPaused); }
    void showInningsEndScreen() { showWaitingLayer(kInningsEnd); }
    void showWaitingUmpireScreen() { showWaitingLayer(kWaitingForUmpire); }
    void showWaitingForBowlerScreen() { showWaitingLayer(kWaitingForBowler); }
    void showBallSelectionScreen();
    /// Not one that the player has opened from the pause menu, which the other device is not told of.
    bool showsSharedScoreCard() const { return scoreCard && !m_pauseMenu; }
    void quitFromOverlay();

    MultiplayerHelper& m_link;
    MultiplayerState kMPState = kMPSStart;
    bool inningsChangePending = false;
    bool m_abandoned = false;
    /// As this device's player sees it.
    ChaseResult mpResult = ChaseResult::undecided;
    bool mpMercyWin = false;

    Received m_received;
    bool m_shotUnsent = false;
    bool m_peerPaused = false;
    /// The other player has left his pause menu, and the overlays have yet to follow.
    bool m_peerResumed = false;
    /// Since the peer's pause: the HUD waits under the overlay that it left behind, for the next delivery.
    bool m_hudHeldBack = false;
    bool peerShowingScoreCard = false;
    /// This device's card has closed before the other's.
    bool m_waitingForPeersCard = false;
    /// Both cards have closed, and the tick has yet to go on from them.
    bool m_cardsResolved = false;
    bool secondInningsReceived = false;

    /// Each is null unless it is up. The picker stays, seen or not, until its ball is replayed.
    std::shared_ptr<DVBowlingOptionsLayer> m_picker;
    std::shared_ptr<DVWaitingLayer> m_waitingLayer;
};

} // namespace doraven
