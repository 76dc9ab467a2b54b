#pragma once

#include "engine/base/Shared.h"
#include "match/twoplayer/NetHelper.h"

#include <memory>
#include <string>

namespace doraven {

class TwoPlayerMatch;

/// The link to a second device, as the Android activity offers it. It carries texts whole and in order.
class MultiplayerHelper_android {
protected:
    static void connectToDevice();
    static void sendMessage(const std::string& text);
    static void disconnectBT();
};

/// One link, from the lobby to the end of its match.
///
/// The server opens with `kGameStart` and the client answers in kind; the server then names its side, and the client
/// its own. Each device starts the match when it knows the other's side, and from then on messages go to that match.
/// Nothing that arrives is trusted: a message that does not fit is logged as a warning and changes nothing. Acted on,
/// a delivery that this device cannot bowl, or a second shot for one ball, would have the two devices play different
/// balls from then on; and a ball that came before its match, or after it, would be written into a match that does
/// not exist.
class MultiplayerHelper : private MultiplayerHelper_android {
public:
    static MultiplayerHelper& sharedHelper() { return shared<MultiplayerHelper>(); }

    /// Starts to look for the other device, for a match with `GameState::ownTeamName`.
    void connectToDevice();
    /// From `connectToDevice` until either side ends the link.
    bool isOpen() const { return m_open; }
    bool hasMatch() const { return !m_match.expired(); }

    /// Also once the link has ended, when the activity has nowhere to send it.
    using MultiplayerHelper_android::sendMessage;

    /// Sends the game state's record of the last tap, and clears its timing for a ball that gets none.
    void sendBatCode() const;
    void sendScoreCard() const { NetHelper::initScoreCardView(); }
    void sendRemoveScoreCard() const { NetHelper::initGameResumed(); }
    void sendPauseMenu() const { NetHelper::initPauseMenu(); }
    void sendResumeFromPauseMenu() const { NetHelper::initResumePauseMenu(); }
    void sendSecondInnings() const { NetHelper::initSecondInnings(); }
    void sendDisconnectSession() const { NetHelper::initDisconnect(); }

    /// Ends the link and stays on the screen.
    void disconnectAndTryAgain();
    /// Ends the link and returns to the team choice.
    void disconnectFromAllPeers();
    /// Tells the player that the link has failed him, and returns to the team choice.
    void abandonMatch();

    /// What the activity reports. A `peerType` other than "server" or "client" leaves the role as it is.
    void connectedToPeer(std::string_view peerType);
    void messageReceived(const std::string& text);
    void peerDisconnected();

private:
    /// Sends the next message of the opening exchange, if one is left.
    void gameLoopMultiplayer();
    void sendTeamSelectedName();
    /// One more step of the opening exchange, a moment from now.
    void scheduleMultiplayerLoop(std::string_view timer);
    void unscheduleLoop();

    /// Each answers whether the message fitted.
    bool act(const Message& message);
    bool startMatchAgainst(const std::string& team);

    void forceDisconnectSession();
    /// Ends the link on this side.
    void disconnectedWithPeer();

    bool m_open = false;
    bool m_gameStartSent = false;
    bool m_teamSent = false;
    std::weak_ptr<TwoPlayerMatch> m_match;
};

} // namespace doraven
