#pragma once

#include "core/GameTypes.h"

#include <optional>
#include <string>
#include <string_view>

/// What the two devices of a match say to each other. Other releases of the game read and write the same texts.
namespace doraven {

enum MultiplayerMessageType : uint8_t {
    kTeamSelected,
    kGameStart,
    kToss,
    kBatBowlOption,
    kTossResult,
    kBatCode = 6,
    kBowlCode,
    kScoreCardBannerView,
    kGamePlayStart,
    /// The sender has closed its score card.
    kGameResumed,
    kPauseMenu,
    kResumePause,
    kDisconnect,
    kSecondInnings,
    kUnknownMessage,
};

struct Message {
    MultiplayerMessageType type = kUnknownMessage;
    /// A message that has nothing to tell but its type carries this flag.
    std::string value = "1";

    bool operator==(const Message&) const = default;
};

MultiplayerMessageType getMessageType(std::string_view name);

/// One line without its line feed, such as {"msg":"gameStart","val":"1"}.
std::string getFormattedJson(const Message& message);
/// Nothing unless the text is a JSON object that names a type. A missing value is an empty one.
std::optional<Message> parseMessage(std::string_view text);

/// The value of `kTeamSelected` is a letter for the game's edition and then the side's name.
std::string formatTeam(std::string_view name);
std::string parseTeam(std::string_view value);

/// The batsman's tap at one ball. A timing of 0 means that he did not play.
struct BatCode {
    ShotSide direction = ShotSide::none;
    float timing = 0;
    int variant = 0;

    bool operator==(const BatCode&) const = default;
};

/// Such as "Left,0.500000,2".
std::string formatBatCode(const BatCode& code);
/// Nothing unless there are three parts, the timing is a finite number and the variant is 0, 1 or 2.
std::optional<BatCode> parseBatCode(std::string_view value);

/// The timing nearest to a tap's that its message carries unchanged, that does not read as "no tap", and that reads as
/// too late if the ball had gone by. The batting device plays the stroke with this, so that both devices judge the
/// same number.
float timingAsSent(float timing, bool ballGoneBy);

} // namespace doraven
