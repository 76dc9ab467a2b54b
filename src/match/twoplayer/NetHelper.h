#pragma once

#include "match/twoplayer/Message.h"

namespace doraven {

/// Builds each message that this release sends, and hands its text to the link.
class DVNetworkMessage_android {
public:
    static void initGameStart() { send({kGameStart}); }
    static void initTeamSelectedCode(std::string_view team) { send({kTeamSelected, formatTeam(team)}); }
    static void initBowlCode(int deliveryCode) { send({kBowlCode, std::to_string(deliveryCode)}); }
    static void initBatCode(const BatCode& code) { send({kBatCode, formatBatCode(code)}); }
    static void initScoreCardView() { send({kScoreCardBannerView}); }
    static void initGameResumed() { send({kGameResumed}); }
    static void initPauseMenu() { send({kPauseMenu}); }
    static void initResumePauseMenu() { send({kResumePause}); }
    static void initSecondInnings() { send({kSecondInnings}); }
    static void initDisconnect() { send({kDisconnect}); }

private:
    static void send(const Message& message);
};

/// The builders by the name that holds on every platform.
using NetHelper = DVNetworkMessage_android;

} // namespace doraven
