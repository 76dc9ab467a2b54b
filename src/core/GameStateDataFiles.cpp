/*
 * Fills the shared record from three property lists: the bowling codes, the game data and the
 * parts of the rigs. `loadPList` opens each and passes it down through small readers, one for each
 * kind of entry, which `readList`, `readTable` and `readInto` apply to whole collections. A file
 * that doesn't load is skipped, and its members keep what they had. Entries that the data must
 * have are fetched with `require`, and those that it may leave out with brackets.
 */
#include "core/GameState.h"

#include "core/SettingKeys.h"
#include "core/Team.h"
#include "core/Text.h"
#include "engine/data/PropertyList.h"
#include "engine/data/Settings.h"

#include <algorithm>

namespace doraven {
namespace {

template <class Reader>
auto readList(const Value& array, Reader read)
{
    // The element type is whatever `read` returns; inside `decltype` the call is only typed, not
    // made.
    std::vector<decltype(read(array))> list;
    list.reserve(array.size());
    for (const Value& item : array.items())
        list.push_back(read(item));
    return list;
}

template <class Reader>
auto readTable(const Value& dictionary, Reader read)
{
    Table<decltype(read(dictionary))> table;
    for (const auto& [name, entry] : dictionary.entries())
        table.emplace(name, read(entry));
    return table;
}

/// Entries that the file lacks stay empty.
template <class T, size_t Length>
void readInto(std::array<T, Length>& list, const Value& array, T (*read)(const Value&))
{
    // Bounded by the shorter of the two: with 14 places, a file of 20 entries gives its first 14.
    for (size_t index = 0; index < std::min(Length, array.size()); ++index)
        list[index] = read(array[index]);
}

std::vector<DeliveryCode> readCodes(const Value& array)
{
    return readList(array, [](const Value& code) { return code.text(); });
}

BowlingCodes readBowlingCodes(const Value& styles)
{
    BowlingCodes codes;
    // Stops before `kBowlerNone`, which has no name to look up. Each of the other styles must be
    // in the file, even if its list is empty.
    for (int style = 0; style < kBowlerStyleCount; ++style)
        codes[style] = readCodes(styles.require(bowlerStyleName(static_cast<BowlerType>(style))));
    return codes;
}

// Brings a number from the file into 0 to `count` - 1, so that it can serve as an index: with a
// count of 6, 9 becomes 5 and -2 becomes 0. `count` must be at least 1.
int readIndex(const Value& index, int count)
{
    return std::clamp(index.toInt(), 0, count - 1);
}

AcademyBowler readAcademyBowler(const Value& bowler)
{
    return {.name = bowler.require("name").text(),
            .firstname = bowler.require("firstname").text(),
            .lastname = bowler.require("lastname").text(),
            .style = bowler.require("style").text(),
            .colour = bowler.require("Color").text()};
}

// Only the exact capitals count; "Yes" or "1" is a no.
bool isYes(const Value& flag)
{
    return flag.text() == "YES";
}

// The names are matched letter for letter, so "lbw" in small letters is no dismissal, just like a
// text that is not listed.
Dismissal readDismissal(const Value& out)
{
    constexpr std::pair<std::string_view, Dismissal> kNames[] = {{"bowled", Dismissal::bowled},
                                                                 {"LBW", Dismissal::lbw},
                                                                 {"catch", Dismissal::caught},
                                                                 {"keeper", Dismissal::keeper}};
    for (const auto& [name, dismissal] : kNames) {
        if (out.text() == name)
            return dismissal;
    }
    return Dismissal::none;
}

// Turns four parallel lists into one list of frames. `Position` sets the number of frames, and the
// other three are read at the same index, so they need an entry for each position.
std::vector<PathFrame> readFrames(const Value& path)
{
    const Value& positions = path.require("Position");
    const Value& scales = path.require("Scale");
    const Value& shadows = path.require("Shadow");
    const Value& shadowScales = path.require("ShadowScale");
    std::vector<PathFrame> frames(positions.size());
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        frames[frame] = {.position = pointFromString(positions[frame].text()),
                         .scale = scales[frame].toFloat(),
                         .shadow = pointFromString(shadows[frame].text()),
                         .shadowScale = shadowScales[frame].toFloat()};
    }
    return frames;
}

// Only the frames are required; the rest describes what may happen on the way and falls back to
// the defaults of `BallPath`.
BallPath readBallPath(const Value& dictionary)
{
    BallPath path;
    path.frames = readFrames(dictionary);
    // A delivery whose best shot is missing or "None" is played to the right.
    if (shotSideFromName(dictionary["BestShot"].text()) == ShotSide::left)
        path.bestShot = ShotSide::left;
    path.hitPoint = pointFromString(dictionary["HitPoint"].text());
    path.out = readDismissal(dictionary["out"]);
    // A number here, not a "YES": anything but 0 means a delay.
    path.delay = dictionary["Delay"].toInt() != 0;
    // `Field` is read only together with a fielder; without one, a "YES" there has no effect.
    if (const Value& fielder = dictionary["Fielder"]) {
        path.fielder = Fielding{.index = readIndex(fielder["Index"], kFielderCount),
                                .animation = fielder["Animation"].text(),
                                .flip = isYes(fielder["Flip"])};
        path.field = isYes(dictionary["Field"]);
    }
    // Independent of `Fielder` above: the jumping fielder has an index of its own, looked at only
    // when `Jump` is "YES".
    if (isYes(dictionary["Jump"]))
        path.jumpingFielder = readIndex(dictionary["FielderIndex"], kFielderCount);
    return path;
}

BattingAction readBattingAction(const Value& action)
{
    const int stroke = action["stroke"].toInt();
    // Checked before the cast, because a number such as 7 would otherwise become a `Stroke` that
    // has no name.
    return {.stroke = stroke == 1 || stroke == 2 ? static_cast<Stroke>(stroke) : Stroke::none,
            .batAnimation = action["batAnimation"].text(),
            .ballAnimation = action["ballAnimation"].text(),
            .out = readDismissal(action["out"])};
}

// Either side may be left out, and then keeps its default. What happens when no key is pressed
// must be given for every delivery.
BattingActions readBattingActions(const Value& delivery)
{
    BattingActions actions;
    if (const Value& left = delivery["Left"])
        actions.left = readBattingAction(left);
    if (const Value& right = delivery["Right"])
        actions.right = readBattingAction(right);
    actions.noKey = readBattingAction(delivery.require("NoKey"));
    return actions;
}

Kit readKit(const Value& kit)
{
    // Each part of the kit is required, so a team can't leave out a colour.
    const auto colour = [&](const char* part) { return convertToColorFromString(kit.require(part).text()); };
    return {.skin = colour("Skin"),
            .hair = colour("Hair"),
            .cap = colour("Cap"),
            .pants = colour("Pants"),
            .shirt = colour("Shirt"),
            .sleeve = colour("Sleeve")};
}

StarThresholds readThresholds(const Value& rates)
{
    return {.threeStar = rates.require("ThreeStar").toFloat(),
            .twoStar = rates.require("TwoStar").toFloat(),
            .oneStar = rates.require("OneStar").toFloat()};
}

Achievement readAchievement(const Value& definition)
{
    return {.title = definition.require("Title").text(), .description = definition.require("Description").text()};
}

RigPart readRigPart(const Value& part)
{
    return {.prefix = part.require("prefix").text(), .zOrder = part.require("zOrder").toInt()};
}

void readCodesFile(GameState& state, const Value& file)
{
    const Value& twoPlayer = file.require("Multiplayer");
    state.multiplayerFastCodes = readCodes(twoPlayer.require("fast"));
    state.multiplayerMediumCodes = readCodes(twoPlayer.require("medium"));
    state.multiplayerSpinCodes = readCodes(twoPlayer.require("spin"));
    state.bowlingCodes = readBowlingCodes(file.require("Bowling"));
    state.bowlingCodesLeft = readBowlingCodes(file.require("BowlingLeft"));
    state.academyBowlers = readList(file.require("AcadmeyBowlers"), readAcademyBowler);
    // A slot beyond the last bowler is taken as the last one.
    state.bowlingIndex =
        readList(file.require("BowlingIndex"), [](const Value& slot) { return readIndex(slot, Team::kBowlerCount); });
}

void readGameDataFile(GameState& state, const Value& file)
{
    const Value& ratings = file.require("Rating");
    readInto(state.assTeamData, ratings.require("ASSTeamData"), readThresholds);
    readInto(state.teamData, ratings.require("TeamData"), readThresholds);
    state.batColourData = readTable(file.require("BatColourData"), readKit);
    state.ballAnimations = readTable(file.require("BallAnimations"), readBallPath);
    state.battingActions = readTable(file.require("BattingActions"), readBattingActions);
    // Kept as descriptions; `loadAllAnimations` turns them into animations later.
    state.batAnimations = file.require("BatAnimations");
    state.otherAnimations = file.require("OtherAnimations");
    if (const Value& achievements = file.require("AchievementData")) {
        readInto(state.achievementData, achievements, readAchievement);
        // The number that the file defines, even beyond the places in `achievementData`.
        // `saveAchievementData` later puts `kAchievementCount` under the same key.
        settings().setInt(setting::kAchievementData, static_cast<int>(achievements.size()));
    }
}

} // namespace

void GameState::loadPList()
{
    if (const Value codes = loadPropertyList("codes.plist"))
        readCodesFile(*this, codes);
    if (const Value gameData = loadPropertyList("GameData.plist"))
        readGameDataFile(*this, gameData);
    if (const Value rigs = loadPropertyList("BodyPartsData.plist")) {
        bodyPartsData = {.batsman = readList(rigs.require("BatsmanData"), readRigPart),
                         .bowler = readList(rigs.require("BowlerData"), readRigPart),
                         .fielder = readList(rigs.require("FielderData"), readRigPart)};
    }
    // Done whether or not the files loaded, so the academy starts from an empty record.
    clearOverStats();
}

void GameState::clearOverStats()
{
    // All zeros, so a ball not yet bowled looks the same as one without a run.
    overStats = {};
}

} // namespace doraven
