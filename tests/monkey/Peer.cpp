/*
 * Answers the game as a second device would, through a queue of delayed deeds. hear() turns the
 * game's calls into replies, which say() and after() put at the end of m_link.deeds. advance()
 * counts down the front deed alone, and lets followMatch() start something new only when none is
 * waiting. Replacing m_link forgets the state of the exchange and the waiting deeds together.
 */
#include "monkey/Peer.h"

#include "core/ActivityMethods.h"
#include "core/Countries.h"
#include "core/GameState.h"
#include "frontend/HostCallbacks.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"
#include "match/twoplayer/TwoPlayerRules.h"

#include <utility>

namespace doraven::test {
namespace {

/// The longest that each thing takes.
constexpr float kSearchSeconds = 4, kReplySeconds = 0.3f, kBallSeconds = 4, kReadingSeconds = 6;

constexpr float kChanceOfBeingNear = 0.9f;
constexpr float kChanceOfPlayingAtBall = 0.9f;
/// In each frame of a match: about once a minute, and once in half an hour.
constexpr float kChanceOfPausing = 1.0f / 3600, kChanceOfLeaving = 1.0f / 108000;

constexpr float kEarliestTap = 6, kLatestTap = 14;

} // namespace

void Peer::hear(const Call& call)
{
    if (call[0] == method::kDisconnectBT.name) {
        m_link = {};
    } else if (call[0] == method::kConnectDevice.name) {
        // Drops a search that is still waiting, so a repeated request cannot connect twice. One
        // time in ten nothing is queued, and the search finds nobody.
        m_link = {};
        if (m_dice.chance(kChanceOfBeingNear))
            after(kSearchSeconds, [this] { connect(); });
    } else if (call[0] == method::kSendMessage.name && m_link.isUp) {
        // value() throws on text that cannot be parsed, so a malformed message does not pass
        // unnoticed.
        answer(parseMessage(call[1]).value());
    }
}

void Peer::advance()
{
    if (m_link.deeds.empty()) {
        if (m_link.isUp && GameState::sharedGameState().matchRunning)
            followMatch();
    } else if (--m_link.deeds.front().framesToWait <= 0) {
        // Taken out before it runs, as the deed may queue others: connect() does so through
        // introduce().
        const Deed deed = std::move(m_link.deeds.front());
        m_link.deeds.pop_front();
        deed.act();
    }
}

void Peer::after(float longestSeconds, std::function<void()> act)
{
    // The wait counts from when the deed reaches the front. Waits of 0 and 1 both end at the first
    // advance() there.
    m_link.deeds.push_back({m_dice.below(HeadlessActivity::framesIn(longestSeconds)), std::move(act)});
}

void Peer::say(float longestSeconds, const Message& message)
{
    after(longestSeconds, [text = getFormattedJson(message)] { nativeDidReceiveMessage(text); });
}

void Peer::connect()
{
    m_link.isUp = true;
    m_link.mayBowl = m_dice.chance(0.5f);
    // One draw settles the role, the first bowler and who speaks first: after "server" the peer
    // waits for the game's kGameStart.
    nativeConnectedToPeer("peer", m_link.mayBowl ? "server" : "client");
    if (!m_link.mayBowl)
        introduce();
}

void Peer::answer(const Message& message)
{
    switch (message.type) {
    case kGameStart:
        return introduce();
    case kTeamSelected:
        return nameTeam();
    case kBowlCode:
        return playShot();
    case kBatCode:
        // The game has answered the peer's ball, so the next may follow unless that one ended the
        // innings.
        m_link.mayBowl = !TManager::sharedTManager().isInningsComplete();
        return;
    case kSecondInnings:
        m_link.mayBowl = true;
        return;
    case kScoreCardBannerView:
        return readScoreCard();
    case kDisconnect:
        // Cleared before the callback is queued, or the callback would be dropped too. Deeds still
        // run while the link is down.
        m_link = {};
        return after(kReplySeconds, nativePeerDisconnected);
    default:
        return;
    }
}

void Peer::introduce()
{
    // The first call greets and a later one names the team. If the peer greeted in connect(), the
    // game's kGameStart thus brings the team.
    if (std::exchange(m_link.hasGreeted, true))
        nameTeam();
    else
        say(kReplySeconds, {kGameStart});
}

void Peer::nameTeam()
{
    if (!std::exchange(m_link.hasNamedTeam, true))
        say(kReplySeconds, {kTeamSelected, formatTeam(m_dice.pick(kCountries))});
}

void Peer::playShot()
{
    m_link.showsScoreCard = false;
    BatCode shot;
    if (m_dice.chance(kChanceOfPlayingAtBall)) {
        shot = {m_dice.chance(0.5f) ? ShotSide::left : ShotSide::right, m_dice.between(kEarliestTap, kLatestTap),
                m_dice.below(kShotVariants)};
    }
    say(kBallSeconds, {kBatCode, formatBatCode(shot)});
}

void Peer::readScoreCard()
{
    // The game repeats that it is showing its card when it hears that the other has been closed.
    if (std::exchange(m_link.showsScoreCard, true))
        return;
    // The second wait starts when the first message is out, so the card closes within about 6.3
    // seconds.
    say(kReplySeconds, {kScoreCardBannerView});
    say(kReadingSeconds, {kGameResumed});
}

void Peer::followMatch()
{
    // One choice is made in each idle frame. The flags are exchanged last in their conditions, so
    // they are spent only when the message is really sent.
    const GameState& game = GameState::sharedGameState();
    if (m_dice.chance(kChanceOfLeaving))
        hangUp();
    else if (m_dice.chance(kChanceOfPausing))
        interrupt();
    else if (!game.matchOver && std::exchange(m_link.mayBowl, false))
        bowl();
    else if (game.isBowling && game.inningsNumber == 2 && !std::exchange(m_link.hasStartedSecondInnings, true))
        say(kReadingSeconds, {kSecondInnings});
}

void Peer::bowl()
{
    const auto kind = static_cast<DeliveryTableKind>(m_dice.below(kDeliveryLS + 1));
    say(kBallSeconds, {kBowlCode, std::to_string(m_dice.pick(deliveryTable(kind)))});
    m_link.showsScoreCard = false;
}

void Peer::interrupt()
{
    // Both are queued at once, so the peer cannot bowl between pause and resumption.
    say(kReplySeconds, {kPauseMenu});
    say(kReadingSeconds, {kResumePause});
}

void Peer::hangUp()
{
    m_link = {};
    if (m_dice.chance(0.5f))
        say(kReplySeconds, {kDisconnect});
    after(kReplySeconds, nativePeerDisconnected);
}

} // namespace doraven::test
