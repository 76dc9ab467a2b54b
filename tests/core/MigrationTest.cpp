/*
 * Checks how saves and settings in the old file formats are taken over at start. Each case writes
 * old files into the home folder, starts the game and reads back the JSON documents or settings
 * that came of them. The order matters: files and expected problems have to be in place before the
 * start, since the takeover happens during it. Settings differ from saves in that a key moves when
 * it is read, so the old settings file shrinks over time.
 */
#include "core/Documents.h"
#include "core/GameState.h"
#include "core/tournament/Tournament.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

namespace doraven {
namespace {

using testing::HasSubstr;
using testing::Not;

// Calls itself for nested values. Whatever is not text is written as a dictionary, so lists have
// no form of their own here, and text goes in without escaping.
std::string toPropertyList(const Value& value)
{
    if (value.isText())
        return "<string>" + value.text() + "</string>";
    std::string text = "<dict>";
    for (const auto& [key, entry] : value.entries())
        text += "<key>" + key + "</key>" + toPropertyList(entry);
    return text + "</dict>";
}

/// Each test puts an earlier release's files into the home folder, and then starts the game.
class Migration : public test::LoadedGame {
protected:
    // Left empty to hold back the inherited set-up, so that a test can place its files before it
    // calls start() or restart().
    void SetUp() override {}

    void put(const std::string& name, const std::string& text) { ASSERT_TRUE(files::write(home / name, text)); }
    void putOldSave(const std::string& stem, const Value& document)
    {
        put(stem + "2.plist", "<plist>" + toPropertyList(document) + "</plist>");
    }

    // A missing file is read as empty text, which gives a value that tests as false.
    Value saved(const std::string& stem) { return parseJson(files::read(home / (stem + "2.json")).value_or("")).root; }
    static Value shipped(const std::string& stem)
    {
        return parseJson(files::read(test::resourceFolder() + '/' + stem + ".json").value()).root;
    }
};

TEST_F(Migration, OldSavesBecomeTournamentsThatCanBeResumed)
{
    const Value cup = shipped("WorldCupTeamsData");
    cup.set("UserTeam", "Kenya");
    putOldSave("WorldCupTeamsData", cup);
    putOldSave("WorldCupMatches", shipped("WorldCupMatches"));
    putOldSave("IPLMatches", shipped("IPLMatches"));

    const Value league = shipped("IPLTeamsData");
    league.set("UserTeam", "Hyderabad");
    league["FinalTeams"]["Team2"].set("Name", "Hyderabad");
    // A Value shares its contents with its copies, which is why set() works on a const one.
    // Without clone() the old names set below would also end up in the expected document.
    const Value oldLeague = league.clone();
    for (const Value& name :
         {oldLeague["UserTeam"], oldLeague["GroupTeams"]["Team3"]["Name"], oldLeague["FinalTeams"]["Team2"]["Name"]})
        name.setText("Deccan");
    // Only the first record of each list so named is renamed, in the order of their numbers.
    for (const Value& document : {oldLeague, league}) {
        document["SemiFinalTeams"]["Team2"].set("Name", "Deccan");
        document["SemiFinalTeams"]["Team4"].set("Name", "Deccan");
    }
    // Team2 has the lower number and is renamed; Team4 keeps "Deccan" in the expected document.
    league["SemiFinalTeams"]["Team2"].set("Name", "Hyderabad");
    putOldSave("IPLTeamsData", oldLeague);
    put("UserDefault2.xml", "<root><resumeLaterFromIPL>true</resumeLaterFromIPL></root>");
    start();

    EXPECT_EQ(saved("WorldCupTeamsData"), cup);
    EXPECT_EQ(saved("WorldCupMatches"), shipped("WorldCupMatches"));
    EXPECT_EQ(saved("IPLMatches"), shipped("IPLMatches"));
    EXPECT_EQ(saved("IPLTeamsData"), league);
    EXPECT_TRUE(files::exists(home / "IPLTeamsData2.plist"));

    Tournament::loadAll();
    EXPECT_TRUE(Tournament::forMode(kModeIPL).isUnderWay());
    EXPECT_FALSE(dialog());
}

TEST_F(Migration, RunsOnceAndSkipsADamagedSave)
{
    put("IPLMatches2.plist", "<plist><dict><key>");
    putOldSave("WorldCupMatches", shipped("WorldCupMatches"));
    expectProblem("IPLMatches2.plist");
    start();
    EXPECT_FALSE(saved("IPLMatches"));
    EXPECT_TRUE(saved("WorldCupMatches"));

    // A sound old save now stands where the damaged one was, but the second start must not take it
    // up, because the takeover has already run.
    putOldSave("IPLMatches", shipped("IPLMatches"));
    restart();
    EXPECT_FALSE(saved("IPLMatches"));
}

TEST_F(Migration, IsTriedAgainAfterAFailedWriteAndSparesNewerSaves)
{
    putOldSave("IPLMatches", shipped("IPLMatches"));
    putOldSave("WorldCupMatches", shipped("WorldCupMatches"));
    expectProblem("cannot save");
    // Refuses the operations on paths that contain "IPLMatches", so one document fails while the
    // other goes through.
    files::setOperationGate(
        [](files::Operation, const std::string& path) { return path.find("IPLMatches") == path.npos; });
    start();
    files::setOperationGate(nullptr);

    // Stands for play between the two starts. The second attempt must bring in the failed document
    // without putting the old save over this newer one.
    put("WorldCupMatches2.json", "[\"played on\"]");
    restart();
    EXPECT_TRUE(saved("IPLMatches"));
    EXPECT_EQ(saved("WorldCupMatches"), Value::array({"played on"}));
}

TEST_F(Migration, OldSettingsMoveOverKeyByKey)
{
    put("UserDefault2.xml", "<?xml version=\"1.0\"?><userDefaultRoot><isSound>false</isSound><careerRR>7.5</careerRR>"
                            "<selectedBat>Elite</selectedBat><first>1</first><second>2</second><third>1</third>"
                            "</userDefaultRoot>");
    start();
    waitFrames();
    // A key that the start has read is gone from the old file, while "first", which nothing has
    // read yet, is still there.
    EXPECT_THAT(files::read(home / "UserDefault2.xml").value(), AllOf(HasSubstr("<first>"), Not(HasSubstr("isSound"))));

    restart();
    EXPECT_FALSE(GameState::sharedGameState().isSound);
    EXPECT_EQ(GameState::sharedGameState().careerRR, 7.5f);
    EXPECT_EQ(settings().getString("selectedBat"), "Elite");

    // Set before it was ever read: the new 10 must win over the old 1, and the neighbouring key
    // must stay as it was.
    settings().setInt("first", 10);
    EXPECT_EQ(settings().getInt("first"), 10);
    EXPECT_EQ(settings().getInt("second"), 2);
    // Taken over as the type in which it is read, where only "true" is true.
    EXPECT_FALSE(settings().getBool("third", true));
    // The old text was "1"; what is stored now is the boolean that was read from it.
    EXPECT_EQ(settings().getString("third"), "false");
    EXPECT_TRUE(files::exists(home / "UserDefault2.xml"));
    // The old file has no keys left by now, but it is removed only after frames have passed.
    waitFrames();
    EXPECT_FALSE(files::exists(home / "UserDefault2.xml"));
}

TEST_F(Migration, DamagedOldSettingsAreSkipped)
{
    // So many open levels would exhaust the stack of a reader that calls itself for each one.
    std::string endlesslyNested = "<userDefaultRoot><isSound>false</isSound>";
    for (int level = 0; level < 100'000; ++level)
        endlesslyNested += "<a>";
    for (const std::string& text : {std::string("<userDefaultRoot><isSound>false</isSou"), endlesslyNested}) {
        put("UserDefault2.xml", text);
        expectProblem("UserDefault2.xml");
        restart();
        // Both texts hold a readable false before the damage, so the default of true shows that
        // nothing is taken from a damaged file.
        EXPECT_TRUE(GameState::sharedGameState().isSound);
    }
}

} // namespace
} // namespace doraven
