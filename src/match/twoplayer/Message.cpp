/*
 * Converts messages to and from one line of JSON, and packs team names and batting taps into the
 * text of a message's value. One table of names serves both directions, so that writing and
 * reading cannot drift apart. Parsers answer nothing for text they cannot use, except that an
 * unfamiliar type name still yields a message, marked `kUnknownMessage`. `timingAsSent` uses the
 * same two timing helpers as the batting code, which is what makes its result equal to the number
 * the receiver reads.
 */
#include "match/twoplayer/Message.h"

#include "engine/base/Parsing.h"
#include "engine/data/Json.h"
#include "match/scoring/ShotRules.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace doraven {
namespace {

constexpr char kTypeKey[] = "msg";
constexpr char kValueKey[] = "val";
constexpr char kEdition = 'F';
constexpr char kSeparator = ',';

/// The least that six decimals tell from 0.
constexpr float kEarliestTiming = 0.000001f;
/// The timing clock is rounded, so just after the ball has reached the bat it may still read `kBallAtBat`.
constexpr float kEarliestLateTiming = kBallAtBat + 0.01f;

struct TypeName {
    MultiplayerMessageType type;
    std::string_view name;
};

// These names are what travels between devices, so a changed spelling would no longer be
// understood by other releases. A type without a row is sent with an empty name.
constexpr TypeName kTypeNames[] = {
    {kTeamSelected, "teamSelected"},
    {kGameStart, "gameStart"},
    {kToss, "toss"},
    {kBatBowlOption, "batBowlOption"},
    {kTossResult, "tossResult"},
    {kBatCode, "batCode"},
    {kBowlCode, "bowlCode"},
    {kScoreCardBannerView, "scoreCardBannerView"},
    {kGamePlayStart, "gamePlayStart"},
    {kGameResumed, "gameResumed"},
    {kPauseMenu, "pauseMenu"},
    {kResumePause, "resumePause"},
    {kDisconnect, "disconnect"},
    {kSecondInnings, "secondInnings"},
};

std::string_view nameOf(MultiplayerMessageType type)
{
    const TypeName* entry = std::ranges::find(kTypeNames, type, &TypeName::type);
    return entry != std::end(kTypeNames) ? entry->name : "";
}

// Empty parts are dropped, so "Left,,0.5,2" gives three parts. The views point into `text`, which
// must outlive them.
std::vector<std::string_view> nonEmptyParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Without a further separator `find` gives `npos`, which the minimum turns into the end of
        // the text; `start` then passes the end and the loop stops.
        end = std::min(text.find(kSeparator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

std::string formatTiming(float timing)
{
    return Value(double{timing}).text();
}

std::optional<float> parseTiming(std::string_view text)
{
    // `lowest` is the most negative float, whereas `min` would be the smallest positive one and
    // shut out negative timings.
    return parseNumber(text, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

} // namespace

MultiplayerMessageType getMessageType(std::string_view name)
{
    const TypeName* entry = std::ranges::find(kTypeNames, name, &TypeName::name);
    return entry != std::end(kTypeNames) ? entry->type : kUnknownMessage;
}

std::string getFormattedJson(const Message& message)
{
    std::string line = toCompactJson(Value::dictionary({{kTypeKey, nameOf(message.type)}, {kValueKey, message.value}}));
    // Drops the line feed that ends the JSON text. On text without one this would cut off the
    // closing brace.
    line.pop_back();
    return line;
}

std::optional<Message> parseMessage(std::string_view text)
{
    const Value root = parseJson(text).root;
    if (!root[kTypeKey].isText())
        return std::nullopt;
    return Message{getMessageType(root[kTypeKey].text()), root[kValueKey].text()};
}

std::string formatTeam(std::string_view name)
{
    return kEdition + std::string(name);
}

std::string parseTeam(std::string_view value)
{
    // The edition letter is dropped unchecked: "FIndia" gives "India". An empty value is kept
    // apart because `substr(1)` would throw on it.
    return std::string(value.empty() ? value : value.substr(1));
}

std::string formatBatCode(const BatCode& code)
{
    return std::string(shotSideName(code.direction)) + kSeparator + formatTiming(code.timing) + kSeparator +
           std::to_string(code.variant);
}

std::optional<BatCode> parseBatCode(std::string_view value)
{
    const std::vector<std::string_view> parts = nonEmptyParts(value);
    // Parts after the third are ignored.
    if (parts.size() < 3)
        return std::nullopt;
    const std::optional<float> timing = parseTiming(parts[1]);
    const std::optional<int> variant = parseNumber(parts[2], 0, kShotVariants - 1);
    if (!timing || !variant)
        return std::nullopt;
    return BatCode{shotSideFromName(parts[0]), *timing, *variant};
}

float timingAsSent(float timing, bool ballGoneBy)
{
    // A tap at 0 before the ball has gone by becomes 0.000001, since 0 would tell the other device
    // that there was no tap. The trip through text then rounds the number just as the message
    // will, and a timing that cannot be read back becomes the earliest one allowed.
    const float earliest = ballGoneBy ? kEarliestLateTiming : kEarliestTiming;
    return parseTiming(formatTiming(std::max(timing, earliest))).value_or(earliest);
}

} // namespace doraven
