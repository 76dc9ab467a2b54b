/*
 * Turns a side's dictionary into a `Team`, or refuses it as a whole. `findFlaw` checks the data
 * first, and `getPlayers` relies on that: it indexes `bowlers` by slot and dereferences every one
 * of them without a test of its own. A rule relaxed in the first therefore needs a guard in the
 * second.
 */
#include "core/Team.h"

#include "core/GameData.h"
#include "core/Text.h"
#include "engine/base/Log.h"
#include "engine/data/Value.h"

#include <algorithm>
#include <span>

namespace doraven {
namespace {

constexpr std::array kTeamTexts{"name", "rank", "short"};
// "batOrder" and "hair" are demanded although `readPlayer` does not take them up; "skin" is not
// listed because it may be absent.
constexpr std::array kPlayerTexts{"name",      "firstname", "lastname",  "batHand", "batOrder",
                                  "bowlStyle", "bowlHand",  "bowlOrder", "hair"};

const char* missingText(const Value& dictionary, std::span<const char* const> keys)
{
    // An absent key and one that holds something other than text count alike; the first in the
    // order of `keys` is reported.
    const auto key = std::ranges::find_if(keys, [&](const char* each) { return !dictionary[each].isText(); });
    return key == keys.end() ? nullptr : *key;
}

/// Why the side could not play a match; empty when it could.
std::string findFlaw(const Value& team)
{
    if (const char* key = missingText(team, kTeamTexts))
        return FormattedString("it has no \"%s\"", key);
    // More than eleven pass, and `getPlayers` takes them all.
    if (team["players"].items().size() < Team::kPlayerCount)
        return "it has fewer than eleven players";

    std::array<bool, Team::kBowlerCount> slotsFilled{};
    for (const Value& entry : team["players"].items()) {
        if (const char* key = missingText(entry["player"], kPlayerTexts))
            return FormattedString("a player has no \"%s\"", key);
        // Below 1 means that the player has no bowling slot. Two players may claim the same one:
        // slots 1, 2, 3, 4, 5, 5 pass, but 1, 2, 3, 3, 4 fail because 5 stays empty.
        const int slot = entry["player"]["bowlOrder"].toInt();
        if (slot > Team::kBowlerCount)
            return FormattedString("there is no bowling slot %d", slot);
        if (slot >= 1)
            slotsFilled[slot - 1] = true;
    }
    return std::ranges::count(slotsFilled, false) == 0 ? "" : "one of its five bowling slots is empty";
}

Player readPlayer(const Value& dictionary)
{
    Player player;
    player.name = dictionary["name"].text();
    player.firstname = dictionary["firstname"].text();
    player.lastname = dictionary["lastname"].text();
    player.batHand = handFromName(dictionary["batHand"].text());
    player.bowlHand = handFromName(dictionary["bowlHand"].text());
    player.bowlStyle = dictionary["bowlStyle"].text();
    if (const std::string& skin = dictionary["skin"].text(); !skin.empty())
        player.skin = convertToColorFromHEX(skin);
    return player;
}

/// Entries with the same first and last name are one player, who is as the last of them describes him.
void getPlayers(Team& team, const Value& entries)
{
    Table<PlayerPtr> playersByKey;
    for (const Value& entry : entries.items()) {
        const Player described = readPlayer(entry["player"]);
        // A key seen for the first time yields a null pointer, which tells a new player from a
        // repeated one.
        PlayerPtr& player = playersByKey[described.firstname + described.lastname];
        if (!player)
            player = std::make_shared<Player>();
        *player = described;

        // A repeated entry adds the same pointer again, and writing through it above has already
        // updated the places that he holds.
        team.players.push_back(player);
        if (const int slot = entry["player"]["bowlOrder"].toInt(); slot >= 1)
            team.bowlers[slot - 1] = player;
    }
    // This waits until all entries are read, because a repeated one overwrites the whole player,
    // his `bowlerType` included. Players without a slot keep `kBowlerNone`.
    for (const PlayerPtr& bowler : team.bowlers)
        bowler->bowlerType = Team::setBowlerType(bowler->bowlStyle);
}

} // namespace

TeamPtr Team::fromDictionary(const Value& dictionary)
{
    if (const std::string flaw = findFlaw(dictionary); !flaw.empty()) {
        logWarning("the side \"%s\" is refused: %s", dictionary["name"].text().c_str(), flaw.c_str());
        return nullptr;
    }

    auto team = std::make_shared<Team>();
    team->name = dictionary["name"].text();
    team->shortName = dictionary["short"].text();
    team->rank = dictionary["rank"].toInt();
    getPlayers(*team, dictionary["players"]);
    return team;
}

BowlerType Team::setBowlerType(std::string_view style)
{
    // A style that is not recognised counts as leg spin, so whoever holds a slot has a type to
    // bowl with.
    return bowlerStyleFromName(style).value_or(kBowlerLegSpin);
}

} // namespace doraven
