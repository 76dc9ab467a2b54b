/*
 * Formats the loaded sides as JSON for the game, in two shapes. writeTeamFiles nests player
 * entries in team entries and writes one document per competition, with colours in hexadecimal;
 * kitTable returns a single object of kits with decimal colours. Both go through colourText, and
 * numbers are stored as text throughout.
 */
#include "data/TeamFiles.h"

#include "common/Documents.h"

#include <cstdio>

namespace contentgen {
namespace {

// `format` must take exactly three ints. Conversion to ivec3 truncates, hence the rounding first:
// (1, 0.2, 0) becomes 255, 51, 0, which prints as "FF3300" or "255,51,0". Even three ints of 11
// characters with two commas and the terminator need 36 bytes, within the 40.
std::string colourText(const char* format, glm::vec3 colour)
{
    const glm::ivec3 bytes(glm::round(colour * 255.0f));
    char text[40];
    std::snprintf(text, sizeof text, format, bytes.r, bytes.g, bytes.b);
    return text;
}

std::string hexadecimal(glm::vec3 colour)
{
    return colourText("%02X%02X%02X", colour);
}

std::string decimal(glm::vec3 colour)
{
    return colourText("%d,%d,%d", colour);
}

// A Cricketer has no hair colour of its own, so the whole side shares the kit's, while the skin is
// the player's.
Json::Value playerEntry(const Cricketer& player, unsigned batOrder, const Kit& kit)
{
    Json::Value entry;
    Json::Value& fields = entry["player"];
    fields["name"] = initialledName(player.firstName, player.lastName);
    fields["firstname"] = player.firstName;
    fields["lastname"] = player.lastName;
    fields["batHand"] = player.batHand;
    fields["batOrder"] = std::to_string(batOrder);
    fields["bowlStyle"] = player.bowlStyle;
    fields["bowlHand"] = player.bowlHand;
    fields["bowlOrder"] = std::to_string(player.bowlingSlot);
    fields["skin"] = hexadecimal(player.skin);
    fields["hair"] = hexadecimal(kit.hair);
    return entry;
}

Json::Value teamEntry(const Side& side, unsigned rank)
{
    Json::Value entry;
    Json::Value& fields = entry["team"];
    fields["name"] = side.name;
    fields["short"] = side.shortName;
    fields["rank"] = std::to_string(rank);
    fields["torso"] = hexadecimal(side.kit.shirt);
    fields["sleeves"] = hexadecimal(side.kit.sleeves);
    fields["pants"] = hexadecimal(side.kit.pants);
    fields["cap"] = hexadecimal(side.kit.cap);
    fields["skin"] = hexadecimal(side.kit.skin);
    fields["hair"] = hexadecimal(side.kit.hair);
    // The list starts as null with size 0 and becomes an array at the first append. The size is
    // read before the append, so the batting order runs from "1" to "11".
    Json::Value& players = fields["players"];
    for (const Cricketer& player : side.players)
        players.append(playerEntry(player, players.size() + 1, side.kit));
    return entry;
}

// The root is an array of two objects: the first holds "teams", the second "lastUpdated". A side's
// rank is its place in `sides`, from 1.
Json::Value teamFile(const std::vector<Side>& sides, const std::string& lastUpdated)
{
    Json::Value root;
    Json::Value& teams = root[0]["teams"];
    for (const Side& side : sides)
        teams.append(teamEntry(side, teams.size() + 1));
    root[1]["lastUpdated"] = lastUpdated;
    return root;
}

Json::Value kitEntry(const Kit& kit)
{
    Json::Value entry;
    entry["Shirt"] = decimal(kit.shirt);
    entry["Sleeve"] = decimal(kit.sleeves);
    entry["Pants"] = decimal(kit.pants);
    entry["Cap"] = decimal(kit.cap);
    entry["Skin"] = decimal(kit.skin);
    entry["Hair"] = decimal(kit.hair);
    return entry;
}

} // namespace

void writeTeamFiles(const Build& build, const Competitions& competitions)
{
    writeJson(build.resources / "level1.json", teamFile(competitions.ladder, competitions.lastUpdated));
    writeJson(build.resources / "ipl.json", teamFile(competitions.ipl, competitions.lastUpdated));
    writeJson(build.resources / "dod.json", teamFile(competitions.dod, competitions.lastUpdated));
}

Json::Value kitTable(const Competitions& competitions)
{
    Json::Value table;
    // Ladder and IPL kits share the plain name as key, so for a side in both lists the later IPL
    // kit would replace the earlier one.
    for (const std::vector<Side>* sides : {&competitions.ladder, &competitions.ipl}) {
        for (const Side& side : *sides)
            table[side.name] = kitEntry(side.kit);
    }
    // The suffix lets a side's T20 kit stand beside its ladder kit instead of overwriting it.
    for (const Side& side : competitions.dod)
        table[side.name + " - T20"] = kitEntry(side.kit);
    return table;
}

} // namespace contentgen
