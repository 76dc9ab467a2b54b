/*
 * Checks how the team files become lists of sides, and when a saved copy is used in place of the
 * shipped file. Most cases take a shipped file, mark its first side, change the date or spoil a
 * side, save it into the home folder and load the teams again. The mark in the loaded list then
 * tells which of the two files was used. Passing over a copy goes for the whole file, while a
 * further side that is unfit can be refused by itself.
 */
#include "core/Documents.h"
#include "core/GameState.h"
#include "core/Team.h"
#include "core/Text.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

namespace doraven {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Teams : public test::LoadedGame {
protected:
    static GameState& state() { return GameState::sharedGameState(); }

    static Value shipped(const char* name) { return parseJson(getDataFromJson(name)).root; }
    // The first element of a team file holds the sides and the second the date of its last update.
    static Value side(const Value& file, int index) { return file[0]["teams"][index]["team"]; }
    static Value player(const Value& team, int index) { return team["players"][index]["player"]; }

    // Builds a new array and leaves the given one alone. The array must not be empty.
    static Value withoutLast(const Value& array)
    {
        return Value::array({array.items().begin(), array.items().end() - 1});
    }

    /// A copy of the shipped file in which the first side has the short name "NEW".
    static Value revised(const char* name, const char* date)
    {
        Value file = shipped(name);
        side(file, 0).set("short", "NEW");
        file[1].set("lastUpdated", date);
        return file;
    }

    // Looks the first side up under its shipped name, so a test may change other things about that
    // side but must keep its name.
    static bool isUsedOnceSaved(const Value& file, const char* name)
    {
        EXPECT_TRUE(saveDataToJson(file, name));
        state().loadAllTeams();
        const auto& teams = name == std::string("dod.json") ? state().dodTeams : state().teams;
        return teams.at(side(shipped(name), 0)["name"].text())->shortName == "NEW";
    }
};

TEST_F(Teams, TheThreeFilesFillTheLists)
{
    EXPECT_EQ(state().teamNames.size(), 15u);
    EXPECT_EQ(state().teamNames.front(), "All Stars");
    EXPECT_EQ(state().teams.size(), 24u);
    // The names stand in order of rank, starting with rank 1 at index 0.
    for (int rank = 1; const std::string& name : state().dodTeamNames)
        EXPECT_EQ(state().dodTeams.at(name)->rank, rank++);
    EXPECT_EQ(settings().getString("lastTeamUpdateDate"), shipped("dod.json")[1]["lastUpdated"].text());
}

TEST_F(Teams, BowlersStandInSlotOrderAndBatsmenInFileOrder)
{
    const Value dictionary = side(shipped("ipl.json"), 0);
    // Slots 1 to 5 belong to players 1, 3, 0, 4 and 2, the order expected of the bowlers. Zero, a
    // negative number, empty text and a letter all mean that the player does not bowl.
    const std::array orders{"3", "1", "5", "2", "4", "0", "-1", "", "x", "0", "0"};
    // The capital in "Fast" is deliberate: a style that is not recognised counts as leg spin, as
    // the expected types show. Styles are matched with regard to case.
    const std::array styles{"medium", "fast", "Fast", "fastOutSwing", "offSpin"};
    for (int index = 0; index < 11; ++index) {
        player(dictionary, index).set("bowlOrder", orders[index]);
        player(dictionary, index).set("bowlStyle", styles[index % 5]);
        // The batting order runs against the file order, so the names compared below show that it
        // does not move the players.
        player(dictionary, index).set("batOrder", 11 - index);
    }
    const TeamPtr team = Team::fromDictionary(dictionary);
    ASSERT_TRUE(team);

    const auto& players = team->players;
    EXPECT_THAT(team->bowlers, testing::ElementsAre(players[1], players[3], players[0], players[4], players[2]));
    const std::array types{kBowlerMedium, kBowlerFast, kBowlerLegSpin, kBowlerFastOutSwing, kBowlerOffSpin};
    for (int index = 0; index < 11; ++index) {
        EXPECT_EQ(players[index]->name, player(dictionary, index)["name"].text());
        EXPECT_EQ(handName(players[index]->batHand), player(dictionary, index)["batHand"].text());
        // The last six have a style too, but without a bowling slot they get no bowler type.
        EXPECT_EQ(players[index]->bowlerType, index < 5 ? types[index] : kBowlerNone);
    }
}

TEST_F(Teams, ASavedCopyWinsOnlyWithALaterDate)
{
    const std::string sameDate = shipped("level1.json")[1]["lastUpdated"].text();
    EXPECT_TRUE(isUsedOnceSaved(revised("level1.json", "2999-01-01"), "level1.json"));
    // An equal date is not enough; the shipped file is kept.
    EXPECT_FALSE(isUsedOnceSaved(revised("level1.json", sameDate.c_str()), "level1.json"));
    EXPECT_FALSE(isUsedOnceSaved(revised("level1.json", "1999-12-31"), "level1.json"));

    // A copy cut off in the middle is passed over for the shipped file without an error box for
    // the player.
    ASSERT_TRUE(files::write(home / "level1.json", "[{\"teams\": ["));
    state().loadAllTeams();
    EXPECT_EQ(state().teamNames.size(), 15u);
    EXPECT_FALSE(dialog());
}

TEST_F(Teams, ASavedCopyWithAnUnfitSideLosesAndTheSideIsNamed)
{
    const auto forEachPlayer = [](const Value& team, const char* key, const char* from, const char* to) {
        for (const Value& entry : team["players"].items()) {
            if (entry["player"][key].text() == from)
                entry["player"].set(key, to);
        }
    };
    // Each flaw is paired with a part of the message that it must cause. Moving slot 5 to 4, for
    // instance, leaves slot 5 empty, and the ranks 0 and 17 lie just outside the sixteen places.
    const std::pair<const char*, std::function<void(const Value&)>> flaws[] = {
        {"fewer than eleven", [](const Value& team) { team.set("players", withoutLast(team["players"])); }},
        {"slots is empty", [&](const Value& team) { forEachPlayer(team, "bowlOrder", "5", "4"); }},
        {"no bowling slot 6", [](const Value& team) { player(team, 0).set("bowlOrder", 6); }},
        {"no \"short\"", [](const Value& team) { team.remove("short"); }},
        {"no \"lastname\"", [](const Value& team) { player(team, 10).set("lastname", Value::array()); }},
        {"rank 0", [](const Value& team) { team.set("rank", 0); }},
        {"rank 17", [](const Value& team) { team.set("rank", 17); }},
    };
    for (const auto& [reason, spoil] : flaws) {
        const Value file = revised("dod.json", "2999-01-01");
        // The fourth side is spoilt and not the marked first one, so a missing mark shows that the
        // whole copy was passed over.
        spoil(side(file, 3));
        EXPECT_FALSE(isUsedOnceSaved(file, "dod.json")) << reason;
        EXPECT_THAT(takeProblems(), Contains(AllOf(HasSubstr(side(file, 3)["name"].text()), HasSubstr(reason))));
        EXPECT_EQ(state().dodTeams.size(), 16u);
    }
}

TEST_F(Teams, ALaterDodSideOfATakenRankTakesItsPlaceUnlessThatEmptiesAnother)
{
    const Value file = revised("dod.json", "2999-01-01");
    // A clone, so that the new name does not also change the first side. It keeps the rank, which
    // makes two sides claim the same place.
    const Value further = side(file, 0).clone();
    further.set("name", "Atlantis");
    file[0]["teams"].append(Value::dictionary({{"team", further}}));
    EXPECT_TRUE(isUsedOnceSaved(file, "dod.json"));
    EXPECT_EQ(state().dodTeamNames[side(file, 0)["rank"].toInt() - 1], "Atlantis");
    // The side that lost its place in the ranking can still be found by name, so there are 16 + 1.
    EXPECT_EQ(state().dodTeams.size(), 17u);

    // Taken from another side, the rank leaves that side's place empty.
    const Value moved = revised("dod.json", "2999-01-01");
    // Has to be read before the next line overwrites it.
    const int emptied = side(moved, 3)["rank"].toInt();
    side(moved, 3).set("rank", side(moved, 0)["rank"]);
    expectProblem(FormattedString("dod.json is passed over: no side has the rank %d", emptied));
    EXPECT_FALSE(isUsedOnceSaved(moved, "dod.json"));
    EXPECT_EQ(state().dodTeams.size(), 16u);
    EXPECT_THAT(state().dodTeamNames, testing::Each(testing::Not(testing::IsEmpty())));
}

TEST_F(Teams, ASavedCopyWithAFurtherUnfitSideIsUsedWithoutIt)
{
    const Value file = revised("ipl.json", "2999-01-01");
    const Value further = side(file, 0).clone();
    further.set("name", "Nowhere");
    // Ten players make the added side unfit. As the game does not depend on this side, it is left
    // out and the rest of the copy is used.
    further.set("players", withoutLast(further["players"]));
    file[0]["teams"].append(Value::dictionary({{"team", further}}));

    expectProblem("\"Nowhere\" is refused");
    EXPECT_TRUE(isUsedOnceSaved(file, "ipl.json"));
    EXPECT_EQ(state().teams.count("Nowhere"), 0);
}

TEST_F(Teams, ASavedCopyThatLacksAnOfferedSideLoses)
{
    const Value file = revised("ipl.json", "2999-01-01");
    // One side fewer than the game offers is enough to pass over the copy, even though its date is
    // later and the remaining sides are unchanged.
    file[0].set("teams", withoutLast(file[0]["teams"]));

    expectProblem("ipl.json is passed over");
    EXPECT_FALSE(isUsedOnceSaved(file, "ipl.json"));
    EXPECT_EQ(state().teams.size(), 24u);
}

} // namespace
} // namespace doraven
