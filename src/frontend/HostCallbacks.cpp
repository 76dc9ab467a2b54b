/*
 * Logs connection and message events from a peer and passes them, like disconnections, to the
 * shared `MultiplayerHelper`.
 */
#include "frontend/HostCallbacks.h"

#include "engine/base/Log.h"
#include "match/twoplayer/MultiplayerHelper.h"

namespace doraven {

void nativeConnectedToPeer(const std::string& peerId, const std::string& peerType)
{
    logInfo("MULTIPLAYER : PEER ID IS = %s", peerId.c_str());
    logInfo("MULTIPLAYER : PEER TYPE IS = %s", peerType.c_str());
    // The helper is told just the type; the peer's ID goes no further than the log.
    MultiplayerHelper::sharedHelper().connectedToPeer(peerType);
}

void nativeDidReceiveMessage(const std::string& message)
{
    logInfo("MULTIPLAYER : MESSAGE IS = %s", message.c_str());
    MultiplayerHelper::sharedHelper().messageReceived(message);
}

void nativePeerDisconnected()
{
    MultiplayerHelper::sharedHelper().peerDisconnected();
}

} // namespace doraven
