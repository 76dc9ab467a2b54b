/*
 * Turns a message into its JSON text and passes it to the shared link.
 */
#include "match/twoplayer/NetHelper.h"

#include "match/twoplayer/MultiplayerHelper.h"

namespace doraven {

void DVNetworkMessage_android::send(const Message& message)
{
    MultiplayerHelper::sharedHelper().sendMessage(getFormattedJson(message));
}

} // namespace doraven
