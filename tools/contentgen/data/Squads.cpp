/*
 * Turns the JSON under content/teams into checked Competitions. loadCompetitions reads the lists
 * of sides and the table of skin tones, then opens one file per listed side and passes it down
 * through readSide, readPlayers and readCricketer. Bad content is reported on the Source that
 * holds it. The order of sides and players is kept, because ranks, ids and batting order are later
 * taken from position.
 */
#include "data/Squads.h"

#include "common/Source.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace contentgen {
namespace {

constexpr size_t kPlayersInSide = 11;
/// The longest surname that fits the HUD.
constexpr size_t kLongestLastName = 11;

std::string readHand(const Source& value)
{
    return value.oneOf({"right", "left"});
}

// The surname is everything after the first space, so it may hold spaces itself. A name of 16
// characters with its first space at index 3 leaves 16 - 3 - 1 = 12, one more than the limit.
Cricketer readCricketer(const Source& source, const Source& skins)
{
    const std::string name = source["name"].text();
    const size_t space = name.find(' ');
    if (space == name.npos || name.size() - space - 1 > kLongestLastName)
        source["name"].fail("must be a first name and a surname of at most " + std::to_string(kLongestLastName) +
                            " letters");
    const std::string tone = source["skin"].text();
    if (!skins.has(tone))
        source["skin"].fail("is not a tone of " + skins.file().filename().string());

    // A player without a slot does not bowl, yet the bowling fields are still filled: the hand is
    // the batting hand, the style is "medium" and the slot is 0.
    const bool bowls = source.has("slot");
    return {.firstName = name.substr(0, space),
            .lastName = name.substr(space + 1),
            .skin = skins[tone].colour(),
            .batHand = readHand(source["bats"]),
            .bowlHand = readHand(source[bowls ? "arm" : "bats"]),
            .bowlStyle = bowls ? readBowlingStyle(source["bowls"]) : "medium",
            .bowlingSlot = source.integer("slot", 0)};
}

std::vector<Cricketer> readPlayers(const Source& source, const Source& skins)
{
    std::vector<Cricketer> players;
    std::set<std::string> names;
    std::vector<int> slots;
    for (const Source& item : source.items()) {
        const Cricketer& player = players.emplace_back(readCricketer(item, skins));
        // The set drops repeated names, so a duplicate shows up below as fewer than eleven names.
        names.insert(player.firstName + player.lastName);
        if (player.bowlingSlot != 0)
            slots.push_back(player.bowlingSlot);
    }
    if (players.size() != kPlayersInSide || names.size() != kPlayersInSide)
        source.fail("must be eleven different players");
    // Order does not matter here but counts do: 3, 1, 5, 2, 4 passes, while a missing, repeated or
    // sixth slot fails.
    if (!std::ranges::is_permutation(slots, std::array<int, kBowlersInSide>{1, 2, 3, 4, 5}))
        source.fail("must fill each of the bowling slots 1 to 5 once");
    return players;
}

// "New Zealand" becomes sides/new-zealand.json. The cast to unsigned char is needed because
// tolower is undefined for negative values.
Path sideFile(const Path& folder, std::string name)
{
    for (char& letter : name)
        letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return folder / "sides" / (name + ".json");
}

Side readSide(const Source& source, const std::string& kitKey, const Source& skins)
{
    std::vector<Cricketer> players = readPlayers(source["players"], skins);
    const Source colours = source[kitKey];
    // The kit's skin is that of the first batter, so it has to be read before `players` is moved
    // from.
    const Kit kit{.shirt = colours["shirt"].colour(),
                  .sleeves = colours["sleeves"].colour(),
                  .pants = colours["pants"].colour(),
                  .cap = colours["cap"].colour(),
                  .skin = players.front().skin,
                  .hair = source["hair"].colour()};
    return {source["name"].text(), source["short"].text(), kit, std::move(players)};
}

} // namespace

Competitions loadCompetitions(const Build& build)
{
    const Path folder = build.content / "teams";
    const Source source = Source::load(folder / "competitions.json");
    const Source skins = Source::load(folder / "skins.json");

    // Only repeats within one competition are refused. A side in two competitions is loaded for
    // each, with the kit found under that competition's key.
    const auto sides = [&](const std::string& competition, size_t count, const std::string& kitKey) {
        std::vector<Side> result;
        for (const Source& entry : source[competition].items(count)) {
            if (std::ranges::count(result, entry.text(), &Side::name) > 0)
                entry.fail("is listed twice");
            const Source side = Source::load(sideFile(folder, entry.text()));
            // Names that differ only in case lead to the same file name, so the name inside the
            // file is held against the listed one.
            side["name"].oneOf({entry.text()});
            result.push_back(readSide(side, kitKey, skins));
        }
        return result;
    };
    return {source["lastUpdated"].text(), sides("ladder", 15, "kit"), sides("worldCup", 14, "kit"),
            sides("ipl", 9, "kit"), sides("dod", 16, "t20Kit")};
}

std::string initialledName(const std::string& firstName, const std::string& lastName)
{
    return firstName.substr(0, 1) + " " + lastName;
}

std::string readBowlingStyle(const Source& value)
{
    return value.oneOf({kBowlingStyles.begin(), kBowlingStyles.end()});
}

} // namespace contentgen
