/*
 * Checks that a home folder full of progress survives damaged files and a full disk with no more
 * loss than it must. The fixture fills in progress for every mode, then keeps a copy of the files
 * and of the progress in memory before it kills the game. Each test starts the game again from a
 * changed copy of those files, or with writes refused, walks through the modes, and compares the
 * outcome with what was kept. The files may only be swapped while no game is running, since a
 * running one could store its own state over them.
 */
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/academy/SMManager.h"
#include "monkey/Invariants.h"
#include "support/OnlineJourney.h"
#include "support/TestBatsman.h"
#include "tournaments/TournamentManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace doraven::test {
namespace {

using R = Resolution;
using testing::Each;
using testing::StartsWith;

/// The contents of a folder's files, by their names.
using Files = std::map<std::string, std::string>;

// Levels 1 to 3 are passed in playEveryMode, which leaves level 4 as the latest.
constexpr int kSkillLevelsPassed = 3;

struct Mode {
    const char* tile;
    // Where the tile leads when no tournament of this mode is under way.
    MenuScreenId screen;
    /// Where a tournament's tile leads while it is under way, and what its two files' names begin with.
    MenuScreenId board = screen;
    const char* tournament = nullptr;
    const char* fileStart = nullptr;

    // False for a mode without a tournament, whose fileStart is null; otherwise the name's
    // beginning decides, so one check covers both files of a tournament.
    bool isKeptIn(const std::string& file) const { return fileStart && file.starts_with(fileStart); }
};

// Rows with two entries have no tournament, so their board falls back to their screen and
// visitEveryMode expects the same screen at all times.
const Mode kModes[] = {
    {R::PlayMenu_Academy_Title, kScreenAMModeSelect},
    {R::IPhone_Ass_Title, kScreenASSlogOvers},
    {R::IPhone_Wd_Title, kScreenWDBowlingTeam},
    {R::IPhone_Ipl_Tile, kScreenIPLTeamSelection, kScreenIPLGroup, kIplFormat.name, "IPL"},
    {R::IPhone_Dod_Tile, kScreenDODTeamSelection, kScreenDODGroup, kDodFormat.name, "DOD"},
    {R::IPhone_Wc_Tile, kScreenWCBattingTeam, kScreenWCGroups, kWorldCupFormat.name, "WorldCup"},
    {R::IPhone_2p_Title, kScreenMultiplayerTeamSelection},
};

/// The home folder of someone who has played every mode, has three tournaments under way, and has been online.
class WornHome : public OnlineJourney {
protected:
    void SetUp() override
    {
        options.screen = kProfileScreens[3];
        startAtPlayMenu();
        update();
        playEveryMode();
        // Progress is read while the game still lives, and the files once it is gone, so the two
        // describe the same moment.
        toBackground();
        career = careerInMemory();
        tournaments = tournamentsInMemory();
        kill();
        worn = homeFiles();
        // Later starts have no server to fetch from, so a damaged file is not quietly replaced. A
        // test that wants a refresh sets the address again.
        options.contentUrl.clear();
    }

    static void playEveryMode()
    {
        GameState& game = GameState::sharedGameState();
        // Progress is written straight into the state, which is far quicker than playing for it.
        // The 31 games are counted on later, where two more must make 33.
        game.careerGames = 31;
        game.careerRuns = 2140;
        game.careerBallsFaced = 902;
        game.yourBest10Overs = 188;
        game.worldLevel = 3;
        game.WDRating = {3, 1, 2};
        game.ASSRating5 = game.ASSRating10 = game.ASSRating20 = {0, 2, 0, 3};
        game.achievementFlags[ACH_CENTURY] = true;
        SMManager::sharedManager().loadLevelsData();
        for (int level = 1; level <= kSkillLevelsPassed; ++level)
            SMManager::sharedManager().updateLevelStatus(level, level + 1, true, true, false);
        SMManager::updateLatestLevel(kSkillLevelsPassed + 1);
        // Each tournament gets three recorded chases of 40: 41 and 44 reach it, 30 does not. The
        // last checkNextMatch moves on past the third, so the tournament is left between matches
        // with three played.
        for (const GameMode mode : {kModeIPL, kModeDOD, kModeWorldCup}) {
            TournamentManager& manager = TournamentManager::forMode(mode);
            manager.chooseTeam(2);
            for (const int runs : {41, 30, 44}) {
                manager.checkNextMatch();
                Tournament::forMode(mode).recordChase({.runs = runs, .wickets = 4, .target = 40});
            }
            manager.checkNextMatch();
        }
    }

    // Leaves exactly these files in the home: what is not in the contents is removed first, so an
    // empty map makes it the home of a new player.
    void writeHome(const Files& contents) const
    {
        for (const auto& [name, bytes] : homeFiles())
            std::filesystem::remove(home / name);
        for (const auto& [name, bytes] : contents)
            std::ofstream(home / name, std::ios::binary) << bytes;
    }

    /// A damaged file may be reported when it is first needed.
    void settlePastErrors()
    {
        settle();
        // Several files may be reported one after another, so answering goes on until no dialog is
        // left.
        while (dialog())
            answer(Answer::ok);
    }

    /// From a game that is starting.
    void reachPlayMenu()
    {
        waitUntil([] { return look::scene() != "DVSplashScreen"; });
        settlePastErrors();
        // The first-run splash is passed if it comes but not demanded, because it depends on what
        // the home still holds.
        if (look::scene() == "FirstRunSplash")
            tap(resolution().centre());
        waitForScene("PlayMenuLayer");
    }

    void enter(const Mode& mode)
    {
        goToScreen(kScreenModeSelection);
        chooseTile(mode.tile);
        // Waits only for the selection to be left, not for a certain screen, as the caller judges
        // where the tile led.
        waitUntil([] { return look::screen() != kScreenModeSelection; });
        settlePastErrors();
    }

    /// A tournament that is no longer under way must offer its teams.
    void visitEveryMode()
    {
        openModeSelection();
        for (const Mode& mode : kModes) {
            enter(mode);
            // Asked after the mode has been entered, so a tournament that was given up on the way
            // in counts as not under way. With its progress intact the IPL tile must lead to
            // kScreenIPLGroup, without it to kScreenIPLTeamSelection.
            const bool isUnderWay = mode.tournament && tournamentsInMemory().contains(mode.tournament);
            EXPECT_EQ(look::screen(), isUnderWay ? mode.board : mode.screen);
        }
        for (const MenuScreenId screen : {kScreenMoreGames, kScreenAMSkillMode})
            openScreen(screen);
    }

    /// The settings may gain keys; no other file changes while nothing is played.
    void expectNothingLostBut(const std::string& damaged)
    {
        // A file that has vanished reads as empty through operator[] and so shows up as changed.
        Files now = homeFiles();
        for (const auto& [name, bytes] : worn) {
            if (name != damaged && name != Settings::kFileName) {
                EXPECT_TRUE(now[name] == bytes) << name << " has changed";
            }
        }
        ProgressSheet underWay = tournamentsInMemory();
        for (const Mode& mode : kModes) {
            // Damage to either of a tournament's two files may cost that tournament, but never one
            // of the others.
            if (mode.tournament && !mode.isKeptIn(damaged)) {
                EXPECT_EQ(underWay[mode.tournament], tournaments.at(mode.tournament));
            }
        }
        if (damaged != SMManager::kFileName) {
            EXPECT_EQ(SMManager::sharedManager().getCompletedLevelCount(), kSkillLevelsPassed);
        }
        // The career and the settings' values may be lost together with the settings file, so
        // there is nothing further to hold the game to.
        if (damaged == Settings::kFileName)
            return;
        EXPECT_EQ(careerInMemory(), career);
        const Value before = parseJson(worn[Settings::kFileName]).root;
        const Value after = parseJson(now[Settings::kFileName]).root;
        // Goes through the old keys only, which is what lets new ones appear unremarked.
        for (const auto& [key, value] : before.entries()) {
            // These two only repeat what the team files and the skill tests' file say.
            if (key != setting::kLastTeamUpdateDate && key != setting::kLatestLevel) {
                EXPECT_EQ(after[key].text(), value.text()) << key;
            }
        }
    }

    /// Files can be made, but nothing goes into them.
    void startOnFullDisk()
    {
        kill();
        // Set between the kill and the start, so that even the first save of the new run is
        // refused. Only writes are turned down; other operations go through.
        files::setOperationGate(
            [](files::Operation operation, const std::string&) { return operation != files::Operation::write; });
        start();
        reachPlayMenu();
    }

    /// The worn home as its player left it, and his progress as the game then knew it.
    Files worn;
    ProgressSheet career;
    ProgressSheet tournaments;
};

// The function is a plain pointer, so a lambda in the table may capture nothing.
struct Damage {
    const char* name;
    std::string (*applyTo)(const std::string& bytes);
};

// Replaces quoted numbers, quotes included: {"runs":"41"} becomes {"runs":"-7"}. Strings that
// start with a minus sign, and numbers without quotes, stay as they are. A file that does not
// begin like JSON comes back unchanged, and the damage test then passes over it.
std::string withNumbers(const std::string& bytes, const char* number)
{
    return bytes.starts_with('{') || bytes.starts_with('[')
               ? std::regex_replace(bytes, std::regex(R"("[0-9][0-9.]*")"), number)
               : bytes;
}

// Overwrites every 13th byte of the middle third and keeps the length. In 90 bytes those are 30,
// 43 and 56, and byte 30 becomes 900 modulo 256, which is 132. Nothing is random, so a failure can
// be repeated.
std::string garbled(const std::string& whole)
{
    std::string bytes = whole;
    constexpr size_t kStride = 13;
    for (size_t at = bytes.size() / 3; at < bytes.size() * 2 / 3; at += kStride)
        bytes[at] = static_cast<char>(at * at);
    return bytes;
}

// An emptied file still exists, which is a different case from a missing one. 2147483647 is the
// greatest 32-bit signed integer, so adding even 1 to it would overflow an int.
const Damage kDamages[] = {
    {"CutShort", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Emptied", [](const std::string&) { return std::string(); }},
    {"Garbled", garbled},
    {"WithHugeNumbers", [](const std::string& bytes) { return withNumbers(bytes, R"("2147483647")"); }},
    {"WithNegativeNumbers", [](const std::string& bytes) { return withNumbers(bytes, R"("-7")"); }},
};

// WornHome already derives from a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test.
class DamagedHome : public WornHome, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedHome, EachFileInTurnCostsOnlyWhatItHeld)
{
    // The settings, the skill tests, two for each tournament, two of teams, the two lists of promotions, and their
    // pictures.
    ASSERT_GT(worn.size(), 2u + 6 + 2 + 2);
    for (const auto& [name, bytes] : worn) {
        SCOPED_TRACE(name);
        // Starts from the intact copy in each round, so just one file is damaged at a time and any
        // other loss can be blamed on it.
        Files contents = worn;
        contents[name] = GetParam().applyTo(bytes);
        // Some damage does not touch some files, such as new numbers in a picture, and a restart
        // for those would prove nothing.
        if (contents[name] == bytes)
            continue;
        kill();
        writeHome(contents);
        start();
        reachPlayMenu();
        visitEveryMode();
        // Whatever the game stores on leaving the foreground must be in the files before they are
        // compared.
        toBackground();
        expectNothingLostBut(name);
        EXPECT_THAT(takeProblems(), Each(testing::Not(StartsWith("missing"))));
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedHome, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.name; });

TEST_F(WornHome, DamagedPicturesComeBackWithTheNextRefresh)
{
    Files contents = worn;
    for (auto& [name, bytes] : contents)
        bytes = name.ends_with(".png") ? garbled(bytes) : bytes;
    writeHome(contents);
    startAtPlayMenu();
    // The screens are opened and drawn so that the damaged pictures are really needed, and so
    // reported.
    for (const MenuScreenId screen : {kScreenModeSelection, kScreenMoreGames}) {
        openScreen(screen);
        screenshot();
    }
    expectProblem("damaged picture");

    options.contentUrl = server.url();
    // Two days, in seconds, pass before the next start, so that a refresh is due.
    options.startTime += 2 * 86400;
    startAtPlayMenu();
    waitForDownloads();
    for (const auto& [name, bytes] : worn) {
        if (name.ends_with(".png")) {
            EXPECT_TRUE(files::read(home / name) == bytes) << name;
        }
    }
}

TEST_F(WornHome, AFullDiskCostsNothingThatWasStoredAndTheNextSaveCatchesUp)
{
    expectProblem("cannot save");
    options.contentUrl = server.url();
    options.startTime += 2 * 86400;
    startOnFullDisk();
    EXPECT_EQ(update().text, "Teams could not be updated: the new team data could not be saved on this device.");
    visitEveryMode();

    // Plays one match from its target to the way out, then sends the game to the background and
    // back to give it a reason to save. The lambda returns nothing, as ASSERT_TRUE requires.
    const auto playIplMatch = [this] {
        TournamentManager& manager = TournamentManager::forMode(kModeIPL);
        manager.checkNextMatch();
        manager.calcTargetScore();
        ASSERT_TRUE(manager.startMatch());
        TestBatsman batsman(*this);
        batsman.playInnings({kSix});
        batsman.leaveMatch();
        toBackground();
        toForeground();
    };
    playIplMatch();
    // Compares whole files, settings included: a refused save may not cut short or empty what was
    // there before.
    EXPECT_TRUE(homeFiles() == worn);

    files::setOperationGate(nullptr);
    // The first match lives only in memory until now. This one's save must bring both to disk,
    // which the restart below proves by counting two more games than the worn home had.
    playIplMatch();
    const ProgressSheet played = tournamentsInMemory();
    startAtPlayMenu();
    EXPECT_EQ(state().careerGames, 31 + 2);
    EXPECT_EQ(Tournament::forMode(kModeIPL).records().userMatchesPlayed, 3 + 2);
    EXPECT_EQ(tournamentsInMemory(), played);
}

TEST_F(WornHome, AFirstRunOnAFullDiskReachesEveryModeAndLeavesNothingBehind)
{
    expectProblem("cannot save");
    writeHome({});
    startOnFullDisk();
    visitEveryMode();
    toBackground();
    // Files can still be created on the full disk, so any empty one that a failed save left lying
    // about would show up here.
    EXPECT_THAT(homeFiles(), testing::IsEmpty());
}

} // namespace
} // namespace doraven::test
