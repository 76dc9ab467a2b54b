/*
 * Checks the built team lists, tournament files and award tables, partly against fixed values and
 * partly against one another. Small helpers read a file into sides, names or numbered entries. The
 * order within a team file matters beyond the menus: the league files give each team its place in
 * that list, counted from 1, as its id, and the fixtures refer to teams by id alone. A side that
 * is moved or renamed therefore has to change in several files together.
 */
#include "content/BuiltContent.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace doraven::test {
namespace {

using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The file's root is an array whose first element holds the teams, and each entry wraps its side
// in a "team" key.
Value::Array sidesOf(const std::string& file)
{
    const Value root = builtJson(file);
    Value::Array sides;
    for (const Value& entry : root[0]["teams"].items())
        sides.push_back(entry["team"]);
    return sides;
}

Names namesIn(const std::string& file)
{
    Names names;
    for (const Value& side : sidesOf(file))
        names.push_back(side["name"].text());
    return names;
}

/// The entries "Team1", "Team2"... or "Match1", "Match2"... of a list, which must hold no others.
Value::Array numbered(const Value& list, const std::string& stem)
{
    Value::Array entries;
    // Asks for the number after those already read, so two entries lead to "Team3", and stops at
    // the first that is absent.
    while (const Value& entry = list[stem + std::to_string(entries.size() + 1)])
        entries.push_back(entry);
    // Exposes gaps and strangers: a list of "Team1" and "Team3" yields one entry but has a size of
    // 2.
    EXPECT_EQ(entries.size(), list.size());
    return entries;
}

/// Every two sides meet once, and no side is ever more than two matches ahead of another.
void expectRoundRobin(const Value::Array& fixtures, const std::set<int>& ids)
{
    // The inner set drops the order of the sides, so 3 against 5 and 5 against 3 are the same
    // pair.
    std::set<std::set<int>> pairs;
    std::map<int, int> played;
    for (const Value& fixture : fixtures) {
        const std::set<int> pair = {fixture["id1"].toInt(), fixture["id2"].toInt()};
        // A side that meets itself gives a set of one. The insertion comes last, so only a pair of
        // known ids is recorded, and its `second` is false for a repeated meeting.
        EXPECT_TRUE(pair.size() == 2 && std::ranges::includes(ids, pair) && pairs.insert(pair).second);
        for (const int id : pair)
            ++played[id];
        // The comparison yields ids, not counts, which is why the counts are looked up again
        // below. Reading played[id] enters a 0 for a side that has not played yet, so idle sides
        // hold the minimum down.
        const auto [fewest, most] = std::ranges::minmax(ids, {}, [&](int id) { return played[id]; });
        EXPECT_LE(played[most] - played[fewest], 2);
    }
    // Since no pair can count twice, the total proves that none is lacking: 7 sides need 21 pairs,
    // 9 need 36 and 10 need 45.
    EXPECT_EQ(pairs.size(), ids.size() * (ids.size() - 1) / 2);
}

TEST(BuiltSides, StandInTheOrderThatTheMenusRelyOn)
{
    EXPECT_THAT(namesIn("level1.json"), ElementsAre("All Stars", "South Africa", "India", "Australia", "England",
                                                    "New Zealand", "Pakistan", "Sri Lanka", "West Indies", "Bangladesh",
                                                    "Zimbabwe", "Ireland", "Kenya", "Netherlands", "Canada"));
    EXPECT_THAT(namesIn("ipl.json"), ElementsAre("Bangalore", "Chennai", "Hyderabad", "Delhi", "Kolkata", "Mumbai",
                                                 "Pune", "Punjab", "Rajasthan"));
    int rank = 0;
    // Raising the rank inside the comparison expects 1, 2, 3 and so on in file order, and leaves
    // the number of sides for the check below.
    for (const Value& side : sidesOf("dod.json"))
        EXPECT_EQ(side["rank"].toInt(), ++rank);
    EXPECT_EQ(rank, 16);
}

TEST(BuiltSides, EachHasAMixedElevenAndAKitOfItsOwn)
{
    for (const std::string file : {"level1.json", "ipl.json", "dod.json"}) {
        // Starts afresh for each file, so kits have to differ only among sides of the same list.
        std::set<std::string> looks;
        for (const Value& side : sidesOf(file)) {
            SCOPED_TRACE(file + " " + side["name"].text());
            std::set<std::string> surnames, hands, styles;
            // A multiset keeps duplicates, so two bowlers in the same slot fail the comparison
            // below, where a set would hide them.
            std::multiset<int> slots;
            for (const Value& entry : side["players"].items()) {
                const Value& player = entry["player"];
                surnames.insert(player["lastname"].text());
                hands.insert(player["batHand"].text());
                // A player with an order of 0 does not bowl and needs no style.
                if (player["bowlOrder"].toInt() > 0) {
                    slots.insert(player["bowlOrder"].toInt());
                    styles.insert(player["bowlStyle"].text());
                    EXPECT_TRUE(codes()["Bowling"][player["bowlStyle"].text()]);
                }
            }
            // A surname that occurs twice in a side leaves fewer than 11.
            EXPECT_EQ(surnames.size(), 11u);
            // The set is sorted, so "left" comes first whatever the order of the players.
            EXPECT_THAT(hands, ElementsAre("left", "right"));
            EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5));
            EXPECT_GE(styles.size(), 3u);

            // The sides of dod.json have kits of their own under a longer key, so a name shared
            // with another list does not share its kit.
            const Value& kit = gameData()["BatColourData"][side["name"].text() + (file == "dod.json" ? " - T20" : "")];
            for (const char* part : {"Skin", "Hair", "Cap", "Pants", "Shirt", "Sleeve"})
                EXPECT_THAT(kit[part].text(), testing::MatchesRegex("[0-9]+,[0-9]+,[0-9]+")) << part;
            // Shirt and sleeve are compared as a pair; two sides may share one of them but not
            // both.
            EXPECT_TRUE(looks.insert(kit["Shirt"].text() + ' ' + kit["Sleeve"].text()).second);
        }
    }
}

TEST(BuiltSides, EachOutsideTheIplHasItsFlag)
{
    for (const char* file : {"level1.json", "dod.json"}) {
        for (const std::string& name : namesIn(file)) {
            // The picture's name is the side's name as the list spells it, so renaming a side
            // means renaming its flag in each picture set.
            for (const std::string set : kPictureSets)
                EXPECT_TRUE(isBuilt(set + "/Flags/" + name + ".png")) << set << ' ' << name;
        }
    }
}

TEST(BuiltTournaments, EachLeagueIsARoundRobinOfItsTeamFile)
{
    struct League {
        std::string stem, teamFile;
        // How many teams the tournament's file names at the start. For DOD it is 8 while the
        // fixtures use ids up to 10, so ids 9 and 10 have no record there.
        size_t seeded;
        std::set<int> ids;
    };
    for (const League& league : {League{"IPL", "ipl.json", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                 League{"DOD", "dod.json", 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        SCOPED_TRACE(league.stem);
        const Value teams = builtJson(league.stem + "TeamsData.json");
        EXPECT_EQ(teams["UserTeam"], Value(""));
        const Value::Array records = numbered(teams["GroupTeams"], "Team");
        const Names names = namesIn(league.teamFile);
        ASSERT_EQ(records.size(), league.seeded);
        for (size_t place = 0; place < records.size(); ++place) {
            EXPECT_EQ(records[place]["Name"].text(), names.at(place));
            EXPECT_EQ(records[place]["id"].text(), std::to_string(place + 1));
        }
        expectRoundRobin(numbered(builtJson(league.stem + "Matches.json")["GroupMatches"], "Match"), league.ids);
    }
}

TEST(BuiltTournaments, TheWorldCupIsARoundRobinInEachOfTwoPools)
{
    const Value teams = builtJson("WorldCupTeamsData.json");
    const Value::Array fixtures = numbered(builtJson("WorldCupMatches.json")["PoolMatches"], "Match");
    // Two pools of 7 sides with 21 pairs each.
    EXPECT_EQ(fixtures.size(), 42u);

    // This side is in the list of level1.json but in neither pool, so it is added by hand to make
    // up the 15 names.
    Names entrants = {"All Stars"};
    std::set<int> allIds;
    for (const std::string pool : {"A", "B"}) {
        std::set<int> ids;
        for (const Value& record : numbered(teams["Pool" + pool], "Team")) {
            entrants.push_back(record["Name"].text());
            ids.insert(record["id"].toInt());
        }
        // A fresh copy for each pool, because the fixtures of the other pool are erased from it.
        Value::Array poolFixtures = fixtures;
        std::erase_if(poolFixtures, [&](const Value& fixture) { return fixture["pool"].text() != pool; });
        EXPECT_EQ(ids.size(), 7u);
        expectRoundRobin(poolFixtures, ids);
        // Merging moves the ids out of the pool's set, so it has to follow the checks that use
        // them. An id found in both pools would leave fewer than 14 in the end.
        allIds.merge(ids);
    }
    EXPECT_THAT(entrants, UnorderedElementsAreArray(namesIn("level1.json")));
    EXPECT_THAT(allIds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
}

TEST(BuiltAwards, StarsRiseWithTheLevelAndChancesWithTheBat)
{
    const Value::Array& levels = gameData()["Rating"]["TeamData"].items();
    ASSERT_EQ(levels.size(), 14u);
    for (size_t level = 1; level < levels.size(); ++level) {
        for (const char* stars : {"TwoStar", "ThreeStar"})
            EXPECT_GT(levels[level][stars].toFloat(), levels[level - 1][stars].toFloat()) << level;
    }

    const Value bats = builtPropertyList("BatData.plist")["Bats"];
    // Starting at -5 makes the first limit 0; from then on each bat must add at least 5, so after
    // a Standard of 0 the Club needs 5.
    float chance = -5;
    for (const char* name : {"Standard", "Club", "Pro", "Elite", "Dominator"}) {
        EXPECT_GE(bats[name]["powerup"].toFloat(), chance + 5) << name;
        EXPECT_FALSE(bats[name]["title"].text().empty()) << name;
        chance = bats[name]["powerup"].toFloat();
    }
}

} // namespace
} // namespace doraven::test
