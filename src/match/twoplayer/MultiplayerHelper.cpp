/*
 * Runs the link to the second device, from the search for it to its end. The activity's reports
 * enter through `connectedToPeer`, `messageReceived` and `peerDisconnected`; a text is parsed and
 * then `act` either handles it or hands it to the running match. `m_open` tells whether there is a
 * link, and the two sent flags let each opening message go out once. `connectToDevice` must come
 * first, since it clears what the last link left behind, and every way of ending the link passes
 * through `disconnectedWithPeer`.
 */
#include "match/twoplayer/MultiplayerHelper.h"

#include "core/ActivityMethods.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "layout/MenuStates.h"
#include "match/scene/MatchSetup.h"
#include "match/twoplayer/TwoPlayerMatch.h"

#include <utility>

namespace doraven {
namespace {

constexpr std::string_view kOpeningTimer = "linkOpening";
constexpr std::string_view kAnswerTimer = "linkAnswer";
// `unscheduleLoop` leaves this timer alone, because it has to fire after the link has ended.
constexpr std::string_view kLeavingTimer = "linkLeaving";
constexpr float kTickSeconds = 0.1f;

/// So much of a refused message is shown in its warning.
constexpr int kQuotedLength = 80;

GameState& game()
{
    return GameState::sharedGameState();
}

// A missing activity or a failed call is only logged, so callers do not learn that nothing was
// sent.
void callLink(const ActivityMethod& method, std::initializer_list<std::string> arguments = {})
{
    Activity* activity = currentActivity();
    if (!activity || !activity->call(method, {arguments.begin(), arguments.size()}).has_value())
        logInfo("failed to find %s method", method.name);
}

void returnToTeamChoice()
{
    // The target screen is set at once, but the change waits for the timer, so callers can finish
    // their work on the present screen.
    menuStates().currentScreen = kScreenMultiplayerTeamSelection;
    Scheduler::sharedScheduler().scheduleOnce(
        kLeavingTimer, [] { menuStates().changeLayer(); }, kTickSeconds);
}

} // namespace

void MultiplayerHelper_android::connectToDevice()
{
    callLink(method::kConnectDevice);
}

void MultiplayerHelper_android::sendMessage(const std::string& text)
{
    logInfo("MultiplayerHelper_android::sendMessage (%s)", text.c_str());
    callLink(method::kSendMessage, {text});
}

void MultiplayerHelper_android::disconnectBT()
{
    callLink(method::kDisconnectBT);
}

// The assignment resets both sent flags and forgets the last match, so that the opening exchange
// begins at its first message.
void MultiplayerHelper::connectToDevice()
{
    *this = {};
    m_open = true;
    // Holds unless `connectedToPeer` brings a different role.
    game().peerServerClient = gameNetwork::server;
    // Left set by the last match, it would take this link's loss for the end of a finished match: no "CONNECTION
    // LOST", and a match that waits for ever on a device that has gone.
    game().mpMatchFinished = false;
    MultiplayerHelper_android::connectToDevice();
}

void MultiplayerHelper::sendBatCode() const
{
    logInfo("send bat code");
    // Only the timing is taken out and left at 0. Direction and variant keep their old values,
    // which do not count when the timing says that there was no tap.
    const BatCode code{game().shotDirection, std::exchange(game().shotTiming, 0.0f), game().shotVariant};
    logInfo("string Bat%s", formatBatCode(code).c_str());
    NetHelper::initBatCode(code);
}

void MultiplayerHelper::connectedToPeer(std::string_view peerType)
{
    // A device that is found after the lobby has given up must not be left waiting.
    if (!m_open)
        return disconnectBT();
    // A repeated report during a match must neither change the role nor start the exchange again.
    if (hasMatch())
        return;

    logInfo("In CONNECTED TO PEER METHOD");
    if (peerType == "server" || peerType == "client")
        game().peerServerClient = peerType == "server" ? gameNetwork::server : gameNetwork::client;
    // The client stays silent here; its first message is scheduled when the server's `kGameStart`
    // arrives.
    if (game().peerServerClient == gameNetwork::client)
        return logInfo("----DEVICE IS CLIENT----");
    logInfo("----DEVICE IS SERVER. CALL GAME LOOP----");
    scheduleMultiplayerLoop(kOpeningTimer);
}

void MultiplayerHelper::scheduleMultiplayerLoop(std::string_view timer)
{
    Scheduler::sharedScheduler().scheduleOnce(
        timer, [this] { gameLoopMultiplayer(); }, kTickSeconds);
}

void MultiplayerHelper::unscheduleLoop()
{
    Scheduler::sharedScheduler().unschedule(kOpeningTimer);
    Scheduler::sharedScheduler().unschedule(kAnswerTimer);
}

// The first call sends `kGameStart`, the second the side's name, and later ones send nothing. The
// server makes its first call from the opening timer and its second when the client has answered.
// The client makes its first on the server's `kGameStart` and its second in `startMatchAgainst`,
// once the server's side is known.
void MultiplayerHelper::gameLoopMultiplayer()
{
    if (std::exchange(m_gameStartSent, true))
        return sendTeamSelectedName();
    logInfo(" MultiplayerHelper::gameLoopMultiplayer() calling initGameStart()");
    NetHelper::initGameStart();
}

void MultiplayerHelper::sendTeamSelectedName()
{
    if (!std::exchange(m_teamSent, true))
        NetHelper::initTeamSelectedCode(game().ownTeamName);
}

void MultiplayerHelper::messageReceived(const std::string& text)
{
    const std::optional<Message> message = parseMessage(text);
    if (!message || !act(*message))
        logWarning("ignored a message from the other player: %.*s", kQuotedLength, text.c_str());
}

bool MultiplayerHelper::act(const Message& message)
{
    switch (message.type) {
    case kGameStart:
        // After the link has ended, a late `kGameStart` is accepted but must not schedule an
        // answer.
        if (m_open)
            scheduleMultiplayerLoop(kAnswerTimer);
        return true;
    case kTeamSelected:
        logInfo("kTeamSelected");
        logInfo("opponent game version is %s", message.value.substr(0, 1).c_str());
        logInfo("extracted team name is : %s", parseTeam(message.value).c_str());
        return startMatchAgainst(parseTeam(message.value));
    case kGamePlayStart:
        logInfo("kGamePlayStart");
        postNotification(notification::kGameplayStartMP);
        return true;
    case kDisconnect:
        forceDisconnectSession();
        return true;
    default:
        // The lock keeps the match alive while it handles the message, even if that leads to its
        // end.
        if (const std::shared_ptr<TwoPlayerMatch> match = m_open ? m_match.lock() : nullptr)
            return match->receive(message);
        // With no match to take them, the codes of a ball are refused and so logged, while other
        // messages are dropped without a warning.
        return message.type != kBowlCode && message.type != kBatCode;
    }
}

bool MultiplayerHelper::startMatchAgainst(const std::string& team)
{
    GameState& state = game();
    // The server bats first. Each device works this out from its own role, so the two come to
    // opposite answers and agree on the match without a further message.
    const bool batsFirst = state.peerServerClient == gameNetwork::server;
    logInfo("%s", batsFirst ? "START LOOP FOR SERVER" : "START LOOP FOR CLIENT");
    if (team.empty() && !batsFirst)
        logInfo("Opponent team is empty");
    // These checks come before anything is changed or sent. A second `kTeamSelected` fails on
    // `hasMatch`, and a side that this device has no data or colours for is refused.
    if (!m_open || hasMatch() || !state.teams.contains(team) || !state.batColourData.contains(team))
        return false;
    const std::string& own = state.ownTeamName;
    // Prepared before the opponent and the roles are recorded, so that a failure leaves those as
    // they were.
    if (!prepareMatch({.mode = kModeTwoPlayer,
                       .battingTeam = batsFirst ? own : team,
                       .bowlingTeam = batsFirst ? team : own,
                       .overs = state.oversPerInnings}))
        return false;
    state.opponentTeamName = team;
    state.isBatting = batsFirst;
    state.isBowling = !batsFirst;

    // Nothing that the match says may reach the other device before it has a match of its own.
    while (!m_teamSent)
        gameLoopMultiplayer();
    // `m_match` is weak, so this local pointer keeps the match alive until its scene has been
    // handed to the director.
    const auto match = create<TwoPlayerMatch>();
    m_match = match;
    Director::sharedDirector().replaceScene(match->scene());
    return true;
}

void MultiplayerHelper::peerDisconnected()
{
    const std::shared_ptr<TwoPlayerMatch> match = m_match.lock();
    // If the last ball may already be here, only the link is closed and the match can play on to
    // its result; otherwise the loss ends the match.
    if (m_open && match && match->mayHoldLastBall())
        disconnectedWithPeer();
    else
        forceDisconnectSession();
}

void MultiplayerHelper::forceDisconnectSession()
{
    // The loss can be reported twice, by a `kDisconnect` and then by the activity. The second
    // report stops here, so the player is told once.
    if (!m_open)
        return;
    disconnectedWithPeer();
    // A finished match has its result, so losing the link then needs no message and no change of
    // screen.
    if (!game().mpMatchFinished)
        abandonMatch();
}

void MultiplayerHelper::abandonMatch()
{
    // There may be no match yet, as when the link fails during the opening exchange; the player is
    // still told and sent back.
    if (const std::shared_ptr<TwoPlayerMatch> match = m_match.lock())
        match->abandon();
    returnToTeamChoice();
    logInfo("What happened?, Match is abandoned");
    showMessageBox("What happened? Match is abandoned.", "CONNECTION LOST");
}

void MultiplayerHelper::disconnectAndTryAgain()
{
    disconnectedWithPeer();
}

void MultiplayerHelper::disconnectFromAllPeers()
{
    logInfo("Disconnect from all peers called android");
    // Both names go, so a side must be chosen again before the next link is opened.
    game().ownTeamName.clear();
    game().opponentTeamName.clear();
    disconnectedWithPeer();
    returnToTeamChoice();
}

void MultiplayerHelper::disconnectedWithPeer()
{
    // The timers go first, so that no opening message is sent over a closed link.
    unscheduleLoop();
    // The flag falls before the call, so repeated calls disconnect once, and a report of the loss
    // that comes back finds the link already closed.
    if (std::exchange(m_open, false))
        disconnectBT();
}

} // namespace doraven
