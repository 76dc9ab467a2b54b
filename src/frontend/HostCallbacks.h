#pragma once

#include <string>

/// The activity's callbacks that reach the front end. Like those of the core, they are called on the main loop.
namespace doraven {

/// The link to a second device is up. `peerType` is this device's role, "server" or "client".
void nativeConnectedToPeer(const std::string& peerId, const std::string& peerType);

/// One whole message from the other device, unchecked.
void nativeDidReceiveMessage(const std::string& message);

/// The link was lost, or the other device closed it.
void nativePeerDisconnected();

} // namespace doraven
