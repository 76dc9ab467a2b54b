/*
 * Checks that a tournament's two JSON documents, teams and matches, bring back the same records
 * after restarts, kills, failed disk calls and damage. Most tests play some matches, touch the
 * files or the operation gate, reload with load() or restart(), and compare records() with a copy
 * taken earlier. The heaviest tool is interruptAtEveryCall(), which repeats one save with a mishap
 * at each disk call in turn. The gate and the loaded tournament are shared by the whole process,
 * so helpers put them back before the next step. pick() chooses among values in the order World
 * Cup, IPL, DOD.
 */
#include "core/Documents.h"
#include "engine/data/Json.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"
#include "tournaments/TournamentTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace doraven::test {
namespace {

using testing::HasSubstr;

class TournamentSaves : public TournamentTest {
protected:
    using Files = std::map<std::string, std::string>;

    // The gate outlives the test object. One left behind by a test that ended early would go on
    // refusing calls, through references to locals that no longer exist.
    void TearDown() override { files::setOperationGate(nullptr); }

    static std::string teamsFile()
    {
        return pick("WorldCupTeamsData2.json", "IPLTeamsData2.json", "DODTeamsData2.json");
    }
    static std::string matchesFile() { return pick("WorldCupMatches2.json", "IPLMatches2.json", "DODMatches2.json"); }
    static int teamChoiceScreen() { return pick(17, 27, 43); }
    static const char* groupMatchesKey() { return pick("PoolMatches", "GroupMatches", "GroupMatches"); }
    // A file that cannot be read counts as empty text here, so the caller gets a Value to compare
    // instead of an exception.
    Value saved(const std::string& name) { return parseJson(files::read(home / name).value_or("")).root; }

    // Takes a snapshot keyed by full path, which is why lookups use home / name. Subdirectories
    // are not entered, and value() throws if an entry cannot be read.
    Files homeFiles()
    {
        Files contents;
        for (const auto& entry : std::filesystem::directory_iterator(home.path()))
            contents[entry.path()] = files::read(entry.path()).value();
        return contents;
    }

    // Makes the directory match the snapshot exactly. Everything present is removed first, so that
    // leftovers of an interrupted save, which the snapshot does not list, cannot influence the
    // next load.
    void putBack(const Files& contents)
    {
        for (const auto& [path, text] : homeFiles())
            files::remove(path);
        // Written with a plain stream, so these writes do not pass through the operation gate.
        // Each temporary stream closes its file before the next one is opened.
        for (const auto& [path, text] : contents)
            ASSERT_TRUE(std::ofstream(path) << text);
    }

    // Rereads both documents in the running process, replacing the records in memory with what the
    // files hold.
    static void load()
    {
        tournament().loadTeams();
        tournament().loadMatches();
    }

    /// A new tournament, saved whether or not the computer's matches come before the player's first.
    static void beginKept(int choice = 3)
    {
        begin(choice);
        manager().resumeLater();
    }

    /// Each of these makes the save with a mishap at one of its calls to the disk, and answers whether it came to that
    /// call. The call fails alone; or all from there on fail; or the process ends there.
    using Save = std::function<void()>;
    static bool failOne(const Save& save, int call) { return fail(save, call, call); }
    static bool failTheRest(const Save& save, int call) { return fail(save, call, INT_MAX); }
    // The save runs in a forked child, so only the child dies. Its changes to the files are real,
    // while the parent's records stay as they were; the caller has to load() to see the outcome.
    static bool stopProcess(const Save& save, int call)
    {
        constexpr int kStopped = 70;
        const pid_t child = fork();
        if (child == 0) {
            files::setOperationGate([&](files::Operation, const std::string&) {
                // Counts down the calls still allowed: with call = 2, calls 0 and 1 pass and the
                // third ends the process before it is carried out.
                if (call-- == 0)
                    _exit(kStopped);
                return true;
            });
            save();
            // Using _exit() keeps the child from running the parent's exit handlers and flushing
            // its buffered output a second time. This status means that the save finished before
            // reaching the chosen call.
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        // A child ended by a signal fails here, so a crash in the save is not mistaken for the
        // planned stop.
        EXPECT_TRUE(child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status));
        return WEXITSTATUS(status) == kStopped;
    }

    // Refuses the calls numbered firstCall to lastCall, counted from 0, and lets the others
    // through. With 2 and 2, the third call alone fails; with 2 and INT_MAX, so does everything
    // after it.
    static bool fail(const Save& save, int firstCall, int lastCall)
    {
        int calls = 0;
        files::setOperationGate([&](files::Operation, const std::string&) {
            const int call = calls++;
            return call < firstCall || call > lastCall;
        });
        save();
        files::setOperationGate(nullptr);
        // The count includes refused calls. If firstCall is 2, a count of 3 or more shows that
        // call 2 was reached.
        return calls > firstCall;
    }

    /// Whatever the mishap and wherever it strikes, the files must load as the records from before or after.
    void interruptAtEveryCall(const Save& save)
    {
        const Files filesBefore = homeFiles();
        // Each run must start from the same files, records and random numbers. Without the fixed
        // seed, a save that plays the computer's matches could end differently each time and match
        // neither copy.
        const auto rewind = [&] {
            putBack(filesBefore);
            load();
            seedRandomNumbers(1);
        };
        rewind();
        const TournamentRecords before = records();
        save();
        const TournamentRecords after = records();

        // The first pair is spelled out because it fixes the element type; the braces after it
        // convert to that type.
        for (const auto& [name, mishap] :
             {std::pair{"failure", &failOne}, {"failures", &failTheRest}, {"stop", &stopProcess}}) {
            std::set<bool> outcomes;
            // The comma makes rewind() run before every attempt. A save of five disk calls goes
            // through the body for calls 0 to 4; at call 5 the mishap finds nothing to strike,
            // answers false and ends the loop.
            for (int call = 0; rewind(), mishap(save, call); ++call) {
                SCOPED_TRACE(testing::Message() << name << " at call " << call);
                takeProblems();
                load();
                ASSERT_FALSE(dialog()) << dialog()->text;
                ASSERT_TRUE(records() == before || records() == after);
                outcomes.insert(records() == after);
            }
            // Both outcomes have to occur. A save that never took effect, or one whose
            // interruption never lost anything, would otherwise pass unnoticed.
            EXPECT_EQ(outcomes.size(), 2u) << name;
        }
        // The last attempt ran the save to its end, for "stop" in the child alone. Loading brings
        // this process level with the files, so a following step starts from the finished save.
        load();
    }
};

TEST_P(TournamentSaves, TheFirstStartReadsTheDefaults)
{
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(files::exists(home / teamsFile()));
    // For the DOD the matches file exists although nothing has been played, because loading them
    // writes them back.
    EXPECT_EQ(files::exists(home / matchesFile()), GetParam() == kModeDOD);
    manager().checkNextMatch();
    EXPECT_EQ(screen(), teamChoiceScreen());
}

TEST_P(TournamentSaves, OnlyTheDodsMatchesAreWrittenBackAtEveryStart)
{
    beginKept();
    // The same content in a different layout: if the game writes the file again, the bytes change
    // while the parsed values stay equal. That tells a rewrite from an untouched file.
    const std::string compact = toCompactJson(saved(matchesFile()));
    ASSERT_TRUE(files::write(home / matchesFile(), compact));
    restart();
    EXPECT_TRUE(tournament().isUnderWay());
    EXPECT_EQ(files::read(home / matchesFile()) == compact, GetParam() != kModeDOD);
    EXPECT_EQ(saved(matchesFile()), parseJson(compact).root);
}

TEST_P(TournamentSaves, AChoiceIsKeptByItsFirstSavedMatchOrByLeavingIt)
{
    std::set<bool> outcomes;
    for (const bool isLeft : {false, true}) {
        for (int choice = 0; choice < std::ssize(tournament().teamChoices()); ++choice) {
            SCOPED_TRACE(testing::Message() << "choice " << choice << (isLeft ? ", left" : ""));
            begin(choice);
            const TournamentRecords chosen = records();
            // The computer's matches may come before the player's first, and saving them saves the
            // choice too. If none was played and the tournament was not left, the choice exists in
            // memory only.
            const bool isKept = isLeft || records().stages[kGroupStage].played > 0;
            if (isLeft)
                manager().resumeLater();
            restart();
            EXPECT_EQ(tournament().isUnderWay(), isKept);
            EXPECT_EQ(records() == chosen, isKept);
            outcomes.insert(isKept);
            manager().resetData();
        }
    }
    // Leaving always keeps the choice, so the other outcome must come from at least one choice
    // whose own match is the first.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_P(TournamentSaves, AKillBeforeAnyMatchResumesOnThatMatch)
{
    begin();
    play(kWin);
    for (const Stage stage : {kGroupStage, kQuarterFinals, kFinal}) {
        winUntil(stage);
        const TournamentRecords before = records();
        const MenuScreenId board = screen();
        // Nothing is saved on purpose between reaching the stage and restarting; what the last
        // match wrote has to be enough.
        restart();
        manager().checkNextMatch();
        EXPECT_TRUE(records() == before);
        EXPECT_EQ(screen(), board);
    }
}

TEST_P(TournamentSaves, TheFilesHoldTextsUnderTheirKeys)
{
    begin();
    play(kWin);
    const TeamRecord user = *records().userRecord();
    const Value teams = saved(teamsFile());
    const Value matches = saved(matchesFile());

    EXPECT_EQ(teams["UserTeam"].text(), user.name);
    EXPECT_EQ(matches["UserMatchesPlayed"].text(), pick("", "1", "1"));
    EXPECT_EQ(matches["MatchesPlayed"].toInt(), records().stages[kGroupStage].played);
    const Value record = Value::dictionary({{"Name", user.name},
                                            {"id", user.id},
                                            {"played", 1},
                                            {"won", 1},
                                            {"lost", 0},
                                            {"tie", 0},
                                            {"points", 3},
                                            {"lastWon", 1}});
    // The World Cup keeps its teams in two pools, so the key is built from the player's pool. The
    // slot number after "Team" depends on the choice and is left open.
    EXPECT_THAT(teams[pick<std::string>("Pool" + teams["UserPool"].text(), "GroupTeams", "GroupTeams")].entries(),
                testing::Contains(testing::Pair(testing::StartsWith("Team"), record)));

    const Value& first = matches[groupMatchesKey()]["Match1"];
    EXPECT_EQ(first["winner"].toInt(), records().stages[kGroupStage].fixtures[0].winner);
    EXPECT_EQ(first["pool"].text(), pick("A", "", ""));
    // Searches the raw text, because only there do the quotes show that the number is stored as
    // text. The optional space allows for either layout.
    EXPECT_THAT(files::read(home / matchesFile()).value(), testing::ContainsRegex("\"FinalPlayed\" ?: \"0\""));
}

TEST_P(TournamentSaves, ARecordThatHoldsIsDrawKeepsItOnceDecided)
{
    begin();
    play(kWin);
    play(kLevel);
    // An older release wrote "isDraw" into every played match.
    const Value matches = saved(matchesFile());
    std::set<std::string> holdIsDraw;
    for (const auto& [key, fixture] : matches[groupMatchesKey()].entries()) {
        // Values share their contents when copied, so setting a key on this fixture also changes
        // the document in matches, const or not.
        if (fixture["winner"] && !fixture["isDraw"])
            fixture.set("isDraw", 0);
        if (fixture["isDraw"])
            holdIsDraw.insert(key);
    }
    ASSERT_TRUE(saveDataToJson(matches, matchesFile()));
    load();
    play(kWin);

    // The World Cup's records hold it from the start.
    int level = 0;
    const Value fixtures = saved(matchesFile())[groupMatchesKey()];
    for (const auto& [key, fixture] : fixtures.entries()) {
        const bool isLevel = fixture["winner"].toInt() == FixtureRecord::kTied;
        level += isLevel;
        // Three reasons to hold the key: the match was level, the key was there before the reload,
        // or the tournament is the World Cup. A fixture with none of them must lack it, which
        // compares equal to an empty Value.
        const bool holdsIsDraw = isLevel || holdIsDraw.contains(key) || GetParam() == kModeWorldCup;
        EXPECT_EQ(fixture["isDraw"], holdsIsDraw ? Value(isLevel ? "1" : "0") : Value()) << key;
    }
    // Guards the loop above: the level match played earlier must be among the fixtures, or the "1"
    // case was never checked.
    EXPECT_GE(level, 1);

    winUntil(kTournamentOver);
    const Value done = saved(matchesFile());
    for (const char* list : {pick("QuarterFinals", "SemiFinalMatches", "SemiFinalMatches"),
                             pick("SemiFinals", "PreliminaryFinalMatch", "PreliminaryFinalMatch"),
                             pick("Final", "FinalMatch", "FinalMatch")}) {
        for (const auto& [key, fixture] : done[list].entries()) {
            for (const char* member : {"winnerName", "loserName", "result"})
                EXPECT_TRUE(fixture[member]) << list << ' ' << key << ' ' << member;
            EXPECT_EQ(fixture["isDraw"], GetParam() == kModeWorldCup ? Value("0") : Value()) << list << ' ' << key;
        }
    }
}

TEST_P(TournamentSaves, ANumberIsTakenByItsWholePart)
{
    beginKept();
    play(kWin);
    const TournamentRecords before = records();
    const auto rewrite = [this](const std::string& name, const char* pattern, const char* replacement) {
        const std::string text = files::read(home / name).value();
        const std::string rewritten = std::regex_replace(text, std::regex(pattern), replacement);
        // Fails if the pattern found nothing to replace, in which case the test would only be
        // reloading unchanged files.
        EXPECT_NE(rewritten, text) << pattern;
        EXPECT_TRUE(files::write(home / name, rewritten));
    };
    // As JSON numbers, which the reader turns into "1.000000", and as texts.
    rewrite(matchesFile(), R"x("MatchesPlayed" : "([0-9]+)")x", R"x("MatchesPlayed" : $1.0)x");
    rewrite(teamsFile(), R"x("played" : "([0-9]+)")x", R"x("played" : "$1.0")x");
    load();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(records() == before);
}

TEST_P(TournamentSaves, AFixtureKeepsItsFurtherKeysThroughPlay)
{
    beginKept();
    const auto fixture = [](const Value& matches, const char* key) { return matches[groupMatchesKey()][key]; };
    const Value matches = saved(matchesFile());
    fixture(matches, "Match1").set("ground", "Lakeside");
    fixture(matches, "Match36").set("isDraw", 0);
    ASSERT_TRUE(saveDataToJson(matches, matchesFile()));
    load();
    manager().checkNextMatch();
    play(kWin);

    EXPECT_EQ(fixture(saved(matchesFile()), "Match1")["ground"].text(), "Lakeside");
    // Compares the whole fixture, so playing another match may neither drop the added key nor
    // touch anything else in it.
    EXPECT_EQ(fixture(saved(matchesFile()), "Match36"), fixture(matches, "Match36"));
}

TEST_P(TournamentSaves, AResetSavesTheDefaults)
{
    begin();
    winUntil(kFinal);
    manager().resetData();
    restart();

    // The format names the GameState flag that belongs to its tournament, as a pointer to member.
    EXPECT_FALSE(GameState::sharedGameState().*tournament().format().resumeLater);
    for (std::string name : {teamsFile(), matchesFile()}) {
        const Value copy = saved(name);
        // Removing the '2' turns the name of the saved copy into that of the defaults, as from
        // "IPLMatches2.json" to "IPLMatches.json". The loop takes name by value because erase()
        // changes it.
        EXPECT_EQ(copy, parseJson(getDataFromJson(name.erase(name.find('2'), 1))).root) << name;
    }
}

TEST_P(TournamentSaves, AFinalWonJustBeforeAKillStillGivesItsTrophy)
{
    begin(3);
    winUntil(kFinal);
    // Records the result without moving on to the next screen, so the restart falls between the
    // saved win and what normally follows it.
    tournament().recordChase(kWin);
    restart();
    EXPECT_EQ(tournament().hasTrophy(3), GetParam() != kModeWorldCup);

    manager().checkNextMatch();
    EXPECT_EQ(screen(), teamChoiceScreen());
    EXPECT_FALSE(tournament().isUnderWay());
}

TEST_P(TournamentSaves, AFinishedTournamentThatIsLeftIsNotShownAgain)
{
    begin();
    winUntil(kTournamentOver);
    manager().resumeLater();
    manager().checkNextMatch();
    EXPECT_EQ(screen(), teamChoiceScreen());
}

TEST_P(TournamentSaves, AnInterruptedSaveLeavesTheLastOrThePreviousResult)
{
    beginKept();
    interruptAtEveryCall([] { tournament().recordChase(kWin); });
    // Starts from the recorded win, since interruptAtEveryCall() leaves its save completed.
    interruptAtEveryCall([] { manager().resetData(); });

    // Once the player is out, the walk plays the rest of the tournament, and saves it as a whole.
    begin();
    // Stops one match short of the end of the group stage. In a list of 8 teams the loop ends at 6
    // played, and the seventh loss is recorded below without moving on, leaving the walk for the
    // interrupted step.
    while (records().userRecord()->played < records().format->stages[kGroupStage].teamsInList - 2)
        play(kLoss);
    tournament().recordChase(kLoss);
    interruptAtEveryCall([] { manager().checkNextMatch(); });
    EXPECT_TRUE(records().userLostIn(kGroupStage));
}

TEST_P(TournamentSaves, SoDoesOneThatFollowsAHalfFinishedSave)
{
    begin();
    const auto withoutReplacingTeams = [](const std::function<void()>& step) {
        // Refuses by path instead of by count: any operation on the teams file itself fails, while
        // paths with another ending go through.
        files::setOperationGate([](files::Operation, const std::string& path) { return !path.ends_with(teamsFile()); });
        step();
        files::setOperationGate(nullptr);
    };
    expectProblem("cannot replace");
    withoutReplacingTeams([] { tournament().recordChase(kWin); });
    const TournamentRecords committed = records();

    // Neither loss can be saved completely, and they must not spoil the unfinished save from
    // before, which is still the only full account of the recorded win.
    withoutReplacingTeams([] {
        play(kLoss);
        play(kLoss);
    });
    // Loading is held back as well: even when it cannot finish the earlier save, it must return
    // that save's records.
    withoutReplacingTeams([] { load(); });
    EXPECT_TRUE(records() == committed);
}

TEST_P(TournamentSaves, DamageGetsItsReasonAndAFreshStart)
{
    // A second tournament is put under way to show that damage to one leaves the other playable.
    const GameMode otherMode = pick(kModeIPL, kModeDOD, kModeWorldCup);
    TournamentManager::forMode(otherMode).chooseTeam(1);
    TournamentManager::forMode(otherMode).resumeLater();
    begin();
    winUntil(kFinal);
    const Files sound = homeFiles();

    Value teams;
    Value matches;
    // These look the lists up anew on each call, because teams and matches are replaced for every
    // damage. A Value kept from an earlier round would change a document no longer in use.
    const auto group = [&] { return teams[pick("PoolA", "GroupTeams", "GroupTeams")]; };
    const auto groupMatches = [&] { return matches[groupMatchesKey()]; };
    const auto semiFinals = [&] { return matches[pick("SemiFinals", "SemiFinalMatches", "SemiFinalMatches")]; };
    // Each entry pairs a fragment of the expected message with the change that provokes it,
    // applied to fresh copies of sound documents. The entry that empties matches has to stay last,
    // as the checks after the loop build on the file it leaves.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"\"UserTeam\" is missing", [&] { teams = Value::array(); }},
        {"\"FinalTeams\" is missing", [&] { teams.remove("FinalTeams"); }},
        {"\"Team7\" is missing", [&] { group().remove("Team7"); }},
        {"\"points\" is missing", [&] { group()["Team2"].remove("points"); }},
        {"\"Match36\" is missing", [&] { groupMatches().set("Match36", "rained off"); }},
        {R"("MatchesPlayed" cannot be "46")", [&] { matches.set("MatchesPlayed", 46); }},
        {R"("SFPlayed" cannot be "-1")", [&] { matches.set("SFPlayed", -1); }},
        {"Played\" cannot be", [&] { matches.set("MatchesPlayed", 5); }},
        {R"("won" cannot be "2147483647")", [&] { group()["Team1"].set("won", "2147483647"); }},
        {"\"id\" cannot be", [&] { group()["Team1"].set("id", pick(15, 100, 100)); }},
        {"listed twice", [&] { group().set("Team2", group()["Team1"]); }},
        {"not between two of its teams", [&] { groupMatches()["Match9"].set("id2", 77); }},
        {"not between two of its teams", [&] { groupMatches()["Match9"].set("id2", groupMatches()["Match9"]["id1"]); }},
        {"has no winner", [&] { semiFinals()["Match1"].set("winner", 100); }},
        {"plays twice", [&] { semiFinals().set("Match2", semiFinals()["Match1"]); }},
        {"played in no group", [&] { teams["FinalTeams"]["Team2"].set("Name", "Atlantis"); }},
        {"player's team is not in it", [&] { teams.set("UserTeam", ""); }},
        {"Line 1, Column", [&] { matches = {}; }},
    };
    for (const auto& [reason, damage] : damages) {
        SCOPED_TRACE(reason);
        teams = parseJson(sound.at(home / teamsFile())).root;
        matches = parseJson(sound.at(home / matchesFile())).root;
        damage();
        ASSERT_TRUE(saveDataToJson(teams, teamsFile()));
        // An emptied matches Value stands for a document that does not parse, and the file then
        // gets text that breaks off inside a string.
        ASSERT_TRUE(files::write(home / matchesFile(), matches ? toStyledJson(matches) : "{\"cut"));
        const Files damaged = homeFiles();
        Tournament::loadAll();

        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->title, "Error");
        EXPECT_THAT(dialog()->text, HasSubstr(reason));
        answer(Answer::ok);
        EXPECT_FALSE(dialog());
        EXPECT_TRUE(Tournament::forMode(otherMode).isUnderWay());
        manager().checkNextMatch();
        EXPECT_EQ(screen(), teamChoiceScreen());
        // Neither loading, answering the box nor looking for the next match may write anything, so
        // the damaged files are still there to be set aside.
        EXPECT_TRUE(homeFiles() == damaged);
    }

    // Each document that does not parse has a box of its own, with the reader's report alone.
    ASSERT_TRUE(files::write(home / teamsFile(), "{\"cut"));
    Tournament::loadAll();
    for (int box = 0; box < 2; ++box) {
        ASSERT_TRUE(dialog());
        EXPECT_THAT(dialog()->text, testing::StartsWith("* Line 1, Column"));
        answer(Answer::ok);
    }
    EXPECT_FALSE(dialog());

    // The first save sets them aside.
    beginKept();
    for (const std::string& name : {teamsFile(), matchesFile()})
        EXPECT_EQ(files::read(home / (name + ".damaged")), "{\"cut") << name;
    restart();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(tournament().isUnderWay());
}

TEST_P(TournamentSaves, DocumentsThatCannotBePlayedOnTogetherAreSetAsideTogether)
{
    beginKept();
    play(kWin);
    const Files sound = homeFiles();
    const Value matches = saved(matchesFile());
    // Only the matches are made unacceptable; the teams file stays sound and must still be moved
    // aside along with them.
    matches.set("MatchesPlayed", 999);
    ASSERT_TRUE(saveDataToJson(matches, matchesFile()));
    const std::string refused = files::read(home / matchesFile()).value();
    load();
    ASSERT_TRUE(dialog());
    answer(Answer::ok);

    beginKept();
    EXPECT_EQ(files::read(home / (teamsFile() + ".damaged")), sound.at(home / teamsFile()));
    EXPECT_EQ(files::read(home / (matchesFile() + ".damaged")), refused);
    // The new tournament must have written a teams file of its own in place of the one set aside.
    EXPECT_TRUE(saved(teamsFile()));
}

TEST_P(TournamentSaves, ATeamThatNoTeamFileHasIsDamage)
{
    beginKept();
    const Value teams = saved(teamsFile());
    // The change is made in a group list, so the name is consistent with the document's shape and
    // can only be refused by looking the team up.
    teams[pick("PoolB", "GroupTeams", "GroupTeams")]["Team1"].set("Name", "Atlantis");
    ASSERT_TRUE(saveDataToJson(teams, teamsFile()));
    load();

    ASSERT_TRUE(dialog());
    EXPECT_THAT(dialog()->text, HasSubstr("Atlantis"));
    EXPECT_FALSE(tournament().isUnderWay());
}

// Runs every test above once for each tournament, so expectations that differ between them go
// through pick() or GetParam().
INSTANTIATE_TEST_SUITE_P(, TournamentSaves, allTournaments(), tournamentName);

} // namespace
} // namespace doraven::test
