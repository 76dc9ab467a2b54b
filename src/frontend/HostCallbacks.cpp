#include "frontend/HostCallbacks.h"

#include "engine/base/Log.h"

namespace doraven {

void nativeConnectedToPeer(const std::string& peerId, const std::string& peerType)
{
    logInfo("MULTIPLAYER : PEER ID IS = %s", peerId.c_str());
    logInfo("MULTIPLAYER : PEER TYPE IS = %s", peerType.c_str());
}

void nativeDidReceiveMessage(const std::string& message)
{
    logInfo("MULTIPLAYER : MESSAGE IS = %s", message.c_str());
}

void nativePeerDisconnected() {}

} // namespace doraven
