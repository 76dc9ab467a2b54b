/*
 * Runs a script for the game one line at a time. A line is split into a command name and the rest,
 * the name is looked up in a table, and the command's function drives the activity or calls the
 * link's callbacks directly. It answers with a JSON value, or with nothing when the arguments do
 * not fit, which becomes a usage message. Calls, sounds and problems gather in the activity until
 * `look` takes them.
 */
#include "host/headless/Driver.h"

#include "engine/base/Parsing.h"
#include "engine/scene/Director.h"
#include "frontend/HostCallbacks.h"
#include "host/common/Look.h"
#include "host/headless/HeadlessActivity.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>

namespace doraven {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;
constexpr float kFarthestPoint = 1e6;
// About as many as a float holds. With ten digits, 0.1f would be written as 0.1000000015.
constexpr int kSignificantDigits = 7;
// The carriage return lets a script with CRLF line ends work.
constexpr std::string_view kBlanks = " \t\r";
constexpr const char* kPeerId = "script";

/// Empty when the arguments do not fit the command.
using Reply = std::optional<Json::Value>;

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    // Made an object from the start, since a default value would stay null when there are no
    // members.
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members)
        result[key] = value;
    return result;
}

Json::Value ok()
{
    return object({{"ok", true}});
}

Json::Value error(const std::string& reason)
{
    return object({{"error", reason}});
}

/// Texts, numbers and truth values, which are already JSON values.
Json::Value toJson(const Json::Value& value)
{
    return value;
}

// Declared ahead of the template below, which would otherwise not find it for a list of nodes.
Json::Value toJson(const ShownNode& node);

// Calls itself for lists within lists, such as the recorded calls, each of which is a list of
// texts.
template <class Item>
Json::Value toJson(const std::vector<Item>& items)
{
    Json::Value result(Json::arrayValue);
    for (const Item& item : items)
        result.append(toJson(item));
    return result;
}

Json::Value toJson(const ShownNode& node)
{
    const std::vector box{node.rect.x, node.rect.y, node.rect.width, node.rect.height};
    // The kind is the key and not a value: an image named "bat" gives "image": "bat" beside its
    // "rect" of x, y, width and height.
    return object({{node.kind == ShownNode::image ? "image" : "text", node.name}, {"rect", toJson(box)}});
}

Json::Value toJson(const MatchView& match)
{
    return object({{"state", match.state},
                   {"ballInPlay", match.ballInPlay},
                   {"timingClock", match.timingClock},
                   {"deliveryCode", match.deliveryCode},
                   {"bestShot", match.bestShot},
                   {"batHand", match.batHand},
                   {"runs", match.runs},
                   {"wickets", match.wickets},
                   {"overs", match.overs},
                   {"balls", match.balls},
                   {"target", match.target},
                   {"matchOver", match.matchOver}});
}

std::string_view trimmed(std::string_view text)
{
    // For blanks alone both searches answer npos: `min` turns the first into the whole length, and
    // adding 1 turns the second into 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word, and what follows it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text)
{
    // Expects no blanks at the front, or the word would be empty. "tap 10 20" gives "tap" and "10
    // 20", and blanks inside the rest are kept.
    const size_t end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

std::optional<Point> parsePoint(std::string_view text)
{
    const auto [first, second] = splitWord(text);
    const auto x = parseNumber(first, -kFarthestPoint, kFarthestPoint);
    const auto y = parseNumber(second, -kFarthestPoint, kFarthestPoint);
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

Reply wait(HeadlessActivity& activity, std::string_view time)
{
    const std::optional<double> seconds = parseNumber(time, 0.0, kLongestWait);
    if (!seconds)
        return std::nullopt;
    // Even "wait 0" runs one frame, as `framesIn` never answers less.
    activity.runFrames(HeadlessActivity::framesIn(*seconds));
    return ok();
}

// The phase is a template argument so that each phase gets a function of its own, with the
// signature that the command table needs.
template <TouchPhase Phase>
Reply finger(HeadlessActivity& activity, std::string_view place)
{
    const std::optional<Point> point = parsePoint(place);
    if (!point)
        return std::nullopt;
    activity.touch(Phase, {.location = *point});
    return ok();
}

Reply tap(HeadlessActivity& activity, std::string_view place)
{
    const std::optional<Point> point = parsePoint(place);
    if (!point)
        return std::nullopt;
    activity.tap(*point);
    return ok();
}

Reply key(HeadlessActivity& activity, std::string_view name)
{
    if (name != "back" && name != "menu")
        return std::nullopt;
    activity.pressKey(name == "back" ? Key::back : Key::menu);
    return ok();
}

template <bool InBackground>
Reply switchApp(HeadlessActivity& activity, std::string_view /*nothing*/)
{
    activity.setInBackground(InBackground);
    return ok();
}

// A wrong word gets the usage message, but a right one with no dialog open gets an error of its
// own.
Reply answer(HeadlessActivity& activity, std::string_view button)
{
    if (button != "ok" && button != "cancel")
        return std::nullopt;
    return activity.answer(button == "ok" ? Answer::ok : Answer::cancel) ? ok() : error("no dialog is open");
}

// The script stands in for the other device, and so calls the link's callbacks itself, past the activity.
Reply connect(HeadlessActivity& /*activity*/, std::string_view role)
{
    if (role != "server" && role != "client")
        return std::nullopt;
    nativeConnectedToPeer(kPeerId, std::string(role));
    return ok();
}

Reply receive(HeadlessActivity& /*activity*/, std::string_view message)
{
    nativeDidReceiveMessage(std::string(message));
    return ok();
}

Reply disconnect(HeadlessActivity& /*activity*/, std::string_view /*nothing*/)
{
    nativePeerDisconnected();
    return ok();
}

Reply shot(HeadlessActivity& activity, std::string_view file)
{
    if (file.empty())
        return std::nullopt;
    // The whole rest of the line is the path, so it may hold blanks.
    const std::optional<std::string> failure = activity.saveScreenshot(std::string(file));
    return failure ? error(*failure) : ok();
}

Reply view(HeadlessActivity& activity, std::string_view /*nothing*/)
{
    const Dialog* dialog = activity.dialog();
    const std::optional<MatchView> match = look::match();
    // This empties the record, so each `look` tells only what has been noted since the one before.
    const Record record = activity.takeRecord();
    return object({{"screen", look::screen()},
                   {"scene", look::scene()},
                   {"transition", Director::sharedDirector().isChangingScene()},
                   {"dialog", dialog ? object({{"title", dialog->title}, {"text", dialog->text}}) : Json::Value()},
                   {"nodes", toJson(look::nodes())},
                   {"match", match ? toJson(*match) : Json::Value()},
                   {"calls", toJson(record.calls)},
                   {"sounds", toJson(record.sounds)},
                   {"problems", toJson(record.problems)}});
}

struct Command {
    std::string_view name;
    // Shown in the usage message. When it is empty the command takes no arguments, and `execute`
    // refuses any before the function is called.
    std::string_view arguments;
    Reply (*run)(HeadlessActivity&, std::string_view arguments);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", wait},
    {"down", "X Y", finger<TouchPhase::began>},
    {"move", "X Y", finger<TouchPhase::moved>},
    {"up", "X Y", finger<TouchPhase::ended>},
    {"tap", "X Y", tap},
    {"key", "back|menu", key},
    {"background", "", switchApp<true>},
    {"foreground", "", switchApp<false>},
    {"answer", "ok|cancel", answer},
    {"connect", "server|client", connect},
    {"receive", "TEXT", receive},
    {"disconnect", "", disconnect},
    {"shot", "FILE", shot},
    {"look", "", view},
};

// A blank line is answered as an unknown command with an empty name.
Json::Value execute(HeadlessActivity& activity, std::string_view line)
{
    const auto [name, arguments] = splitWord(trimmed(line));
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        return error("unknown command '" + std::string(name) + "'");
    if (command->arguments.empty() && !arguments.empty())
        return error(std::string(name) + " takes no arguments");
    const Reply reply = command->run(activity, arguments);
    return reply ? *reply : error("usage: " + std::string(name) + ' ' + std::string(command->arguments));
}

} // namespace

std::string runCommand(HeadlessActivity& activity, std::string_view line)
{
    Json::StreamWriterBuilder writer;
    // No indentation puts the whole value on one line; line feeds within texts are escaped.
    writer["indentation"] = "";
    writer["precision"] = kSignificantDigits;
    return Json::writeString(writer, execute(activity, line));
}

} // namespace doraven
