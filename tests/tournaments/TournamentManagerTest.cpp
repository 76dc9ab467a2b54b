/*
 * Tests how a tournament is scheduled, played and recorded, mostly once for each of its formats.
 * Some tests play results straight into a copy of the records, over many seeds, and check the
 * tables and the draws afterwards. Others go through the manager as the game does, and look at the
 * board on screen, the news line, the trophies and the achievement. The helpers at the top work
 * out the expected tables and pairings from the fixtures alone, independently of the totals that
 * the records keep.
 */
#include "core/Team.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "engine/platform/Entropy.h"
#include "tournaments/TournamentTest.h"

#include <algorithm>
#include <set>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::StartsWith;

using Pairing = std::pair<int, int>;

// The order of the matches, and of the two teams within each, is kept, because the draws are
// compared with both.
std::vector<Pairing> pairings(const StageRecords& stage)
{
    std::vector<Pairing> pairs;
    for (const FixtureRecord& fixture : stage.fixtures)
        pairs.emplace_back(fixture.id1, fixture.id2);
    return pairs;
}

/// Each team's record, in each stage, is what its fixtures up to there add up to.
void expectBooksBalance(const TournamentRecords& records)
{
    // The tallies are not cleared between stages, so a finalist's record must still include the
    // group matches.
    std::map<int, TeamRecord> tallies;
    for (const StageRecords& stage : records.stages) {
        for (const FixtureRecord& fixture : stage.fixtures) {
            for (const int id : {fixture.id1, fixture.id2}) {
                TeamRecord& tally = tallies[id];
                // This must come before the count below, which uses it to tell a win from a
                // defeat. A tie leaves it false, like a defeat.
                tally.lastWon = fixture.winner == id;
                // The conditional picks one of the three counters itself, not a copy, and that one
                // is raised.
                ++(fixture.winner == FixtureRecord::kTied ? tally.tie : tally.lastWon ? tally.won : tally.lost);
            }
        }
        for (const TeamRecord& team : stage.teams) {
            // A team without a fixture so far gets an empty tally here, and so must have zeros
            // throughout.
            const TeamRecord& tally = tallies[team.id];
            // A win is worth 3 points and a tie 1: two wins, three defeats and a tie make 6
            // matches and 7 points.
            EXPECT_THAT(team, FieldsAre(team.name, team.id, tally.won + tally.lost + tally.tie, tally.won, tally.lost,
                                        tally.tie, 3 * tally.won + tally.tie, tally.lastWon));
        }
    }
}

/// Answers with the ids of the pool's table.
std::vector<int> expectRoundRobinInOrder(const TournamentRecords& records, int pool)
{
    const std::vector<TeamRecord> table = records.standings(pool);
    std::vector<int> ids;
    for (auto upper = table.begin(); upper != table.end(); ++upper) {
        ids.push_back(upper->id);
        for (auto lower = upper + 1; lower != table.end(); ++lower) {
            const auto meet = [&](const FixtureRecord& match) {
                return match.involves(upper->id) && match.involves(lower->id);
            };
            // Each pair of the pool must have met exactly once, whichever of the two is named
            // first in the fixture.
            EXPECT_EQ(std::ranges::count_if(records.stages[kGroupStage].fixtures, meet), 1);
            EXPECT_GE(upper->points, lower->points);
            // Between teams level on points the player's team comes first, and the others follow
            // by rising id. So nothing more is asked when the upper team is the player's;
            // otherwise the lower one must not be.
            if (upper->points == lower->points && upper->name != records.userTeam) {
                EXPECT_TRUE(lower->name != records.userTeam && upper->id < lower->id);
            }
        }
    }
    return ids;
}

void expectDrawsFollowResults(const TournamentRecords& records)
{
    const auto winner = [&](Stage stage, int match) { return records.stages[stage].fixtures[match].winner.value(); };
    const auto drawn = [&](Stage stage) { return pairings(records.stages[stage]); };

    const std::vector<int> a = expectRoundRobinInOrder(records, 0);
    if (records.format->isLeague()) {
        // The two ids less the winner's leave the loser's: with teams 4 and 7 and winner 7, 11 - 7
        // = 4.
        const int beatenQualifier = a[0] + a[1] - winner(kPlayOffs, 0);
        EXPECT_THAT(drawn(kPlayOffs), ElementsAre(Pairing(a[0], a[1]), Pairing(a[2], a[3])));
        // The loser of the match between the top two gets a second match, against the winner of
        // third against fourth. The winner of the top match goes straight to the final.
        EXPECT_THAT(drawn(kPreliminaryFinal), ElementsAre(Pairing(beatenQualifier, winner(kPlayOffs, 1))));
        EXPECT_THAT(drawn(kFinal), ElementsAre(Pairing(winner(kPlayOffs, 0), winner(kPreliminaryFinal, 0))));
        return;
    }
    const std::vector<int> b = expectRoundRobinInOrder(records, 1);
    // The pools cross over, and the places of each pair add up to five: first meets fourth, second
    // meets third.
    EXPECT_THAT(drawn(kQuarterFinals),
                ElementsAre(Pairing(a[0], b[3]), Pairing(a[1], b[2]), Pairing(a[2], b[1]), Pairing(a[3], b[0])));
    EXPECT_THAT(drawn(kSemiFinals), ElementsAre(Pairing(winner(kQuarterFinals, 0), winner(kQuarterFinals, 2)),
                                                Pairing(winner(kQuarterFinals, 1), winner(kQuarterFinals, 3))));
    EXPECT_THAT(drawn(kFinal), ElementsAre(Pairing(winner(kSemiFinals, 0), winner(kSemiFinals, 1))));
}

class Scheduling : public TournamentTest {
protected:
    // Two in five are wins, two are defeats and one is level, so ties and knock-out matches with
    // level scores turn up often.
    static Chase anyChase() { return std::array{kWin, kWin, kLevel, kLoss, kLoss}[nextArc4random() % 5]; }
    // `pick` takes its values in the order World Cup, IPL, DOD. As each pair meets once, the ten
    // teams of the DOD give 9 group matches each.
    static int groupMatches() { return pick(6, 8, 9); }
    // The World Cup looks its board up by stage, and its first two stages share board 19. The
    // leagues add the stage to 28 or 44.
    static int boardOf(Stage stage) { return pick(std::array{19, 19, 22, 23}[stage], 28 + stage, 44 + stage); }
    static int endBoardOf(Stage stage) { return pick(26, 28 + stage, 44 + stage); }
};

TEST_P(Scheduling, TheBooksBalanceOverManyTournaments)
{
    manager().chooseTeam(3);
    const ScoreRule score = pick(worldCupScore, leagueScore, leagueScore);
    std::set<Stage> exits;
    // Stops at the first seed that fails, and the trace names it.
    for (int seed = 0; seed < 500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        seedRandomNumbers(seed);
        // A copy, so that each seed starts from the same unplayed tournament and the manager's own
        // records stay as they are.
        TournamentRecords played = records();
        const std::vector<TeamRecord>& entrants = played.stages[kGroupStage].teams;
        // The player's team changes with the seed: among ten entrants, seed 13 takes the one at
        // index 3.
        played.userTeam = entrants[seed % entrants.size()].name;
        while (const FixtureRecord* fixture = played.nextFixture()) {
            const StageRecords& stage = played.stages[played.stage()];
            // `opponent()` has a value only when the player's team is in the next fixture. Those
            // matches get a drawn chase, and the rest are simulated.
            recordResult(played, played.opponent() ? resultOfChase(played, anyChase())
                                                   : simulateMatch(played.stage(), *stage.team(fixture->id1),
                                                                   *stage.team(fixture->id2), score));
        }
        expectBooksBalance(played);
        expectDrawsFollowResults(played);
        exits.insert(played.userStage());
    }
    // Shows that the seeds cover enough: the player's tournament has ended in each of the stages
    // at least once.
    EXPECT_THAT(exits, ElementsAreArray(kStages));
}

TEST_P(Scheduling, TheWalkStopsAtEachOfThePlayersMatchesOnItsBoard)
{
    begin();
    std::set<Stage> stages;
    int userMatches = 0;
    for (; !records().isOver(); ++userMatches) {
        ASSERT_TRUE(records().opponent());
        EXPECT_EQ(screen(), boardOf(records().stage()));
        stages.insert(records().stage());
        // A league team that wins its play-off skips the preliminary final. Losing it is the one
        // way to see all the stages and still reach the final.
        play(GetParam() != kModeWorldCup && records().stage() == kPlayOffs ? kLoss : kWin);
    }

    EXPECT_THAT(stages, ElementsAreArray(kStages));
    EXPECT_EQ(records().userRecord()->played, userMatches);
    // With the play-off lost, a league run has three matches after the group: 8 + 3 = 11 and 9 + 3
    // = 12. This counter stays at 0 in the World Cup, unlike `played` above.
    EXPECT_EQ(records().userMatchesPlayed, pick(0, 11, 12));
    expectBooksBalance(records());
    EXPECT_TRUE(records().userWon());
}

TEST_P(Scheduling, TheChampionGetsHisBoardAndHisTrophy)
{
    begin(3);
    EXPECT_EQ(records().userTeam, pick("England", "Delhi", "Canada"));
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", pick("World Cup - started", "IPL - started", "DOD - started"),
                          "team", records().userTeam}),
              1);
    winUntil(kTournamentOver);

    EXPECT_EQ(screen(), endBoardOf(kFinal));
    EXPECT_TRUE(records().userWon() && records().userIsUndefeated());
    EXPECT_FALSE(records().userLostIn(kFinal) || records().finalWasTied());
    // Wins throughout: 6 group matches and three knock-out rounds make 9 in the World Cup. The
    // leagues need only the play-off and the final, which gives 8 + 2 = 10 and 9 + 2 = 11.
    EXPECT_EQ(records().userRecord()->won, pick(9, 10, 11));
    // The key holds the number of the chosen team, here 3. Each league sets only its own key, and
    // the World Cup sets neither.
    EXPECT_EQ(settings().getBool("iplTeam3Winner"), GetParam() == kModeIPL);
    EXPECT_EQ(settings().getBool("dodTeam3Winner"), GetParam() == kModeDOD);
}

TEST_P(Scheduling, EachExitIsKnownByItsStageUntilTheReset)
{
    begin();
    for (int match = 0; match < groupMatches(); ++match)
        play(kLoss);
    EXPECT_TRUE(records().userLostIn(kGroupStage));

    // The winners of a league who lose Qualifier 1 have a second chance, and go out in Qualifier 2.
    const std::pair<Stage, Stage> exits[] = {
        {kQuarterFinals, pick(kQuarterFinals, kPreliminaryFinal, kPreliminaryFinal)}, {kFinal, kFinal}};
    for (const auto& [firstDefeat, exit] : exits) {
        manager().resetData();
        EXPECT_FALSE(tournament().isUnderWay() || records().userLostIn(kGroupStage));
        begin();
        winUntil(firstDefeat);
        // One defeat ends a World Cup run, but two are needed after a league's play-off, so the
        // loop goes by the records and not by a count.
        while (!records().isOver())
            play(kLoss);
        // Just one stage may answer true. A league team that fell in the preliminary final has
        // lost its play-off too, yet that does not count as its exit.
        for (const Stage stage : kStages)
            EXPECT_EQ(records().userLostIn(stage), stage == exit);
        EXPECT_EQ(screen(), endBoardOf(exit));
        EXPECT_FALSE(tournament().hasTrophy(3));
    }
}

TEST_P(Scheduling, ThePlayersResultsAreWrittenWithTheirMargins)
{
    begin();
    const std::string user = records().userTeam;
    const auto expectNews = [](const std::string& line) {
        if (GetParam() == kModeWorldCup) {
            // The latest result stands at the front of the ticker, in capitals. Only the World
            // Cup's ticker is checked.
            EXPECT_THAT(records().stages[kGroupStage].ticker, StartsWith(toupper(line) + " - "));
        }
    };
    // A chase is won by the wickets left, 10 - 9 = 1, and lost by the runs short, 40 - 39 = 1,
    // whatever wickets are in hand. Margins of one also check the singular "wicket" and "run".
    const std::tuple<Chase, bool, int, const char*> cases[] = {
        {kWin, true, 3, "3 wickets"},
        {{.runs = 44, .wickets = 9, .target = 40}, true, 1, "1 wicket"},
        {kLoss, false, 8, "8 runs"},
        {{.runs = 39, .wickets = 0, .target = 40}, false, 1, "1 run"},
    };
    for (const auto& [chase, userWins, margin, words] : cases) {
        // The name is copied before the result is recorded, since `opponent()` speaks of the next
        // fixture. The reference below stays with this fixture and shows its result.
        const std::string opponent = records().opponent()->name;
        const FixtureRecord& fixture = *records().nextFixture();
        tournament().recordChase(chase);
        EXPECT_EQ(fixture.winnerName, userWins ? user : opponent);
        EXPECT_EQ(fixture.loserName, userWins ? opponent : user);
        EXPECT_EQ(fixture.result, margin);
        expectNews(fixture.winnerName + " has defeated " + fixture.loserName + " by " + words);
        // Moves on to the player's next match, which the next round of the loop needs as its
        // fixture.
        manager().checkNextMatch();
    }

    const StageRecords& group = records().stages[kGroupStage];
    const FixtureRecord& tied = *records().nextFixture();
    tournament().recordChase(kLevel);
    // A tie has 100 as its winner, no names for winner or loser, and no margin.
    EXPECT_THAT(tied, FieldsAre(testing::_, testing::_, 100, "", "", std::nullopt, true, true, testing::_));
    // The news of a tie names the second team of the fixture first.
    expectNews(group.team(tied.id2)->name + " tied with " + group.team(tied.id1)->name);
    manager().checkNextMatch();

    const FixtureRecord& forfeited = *records().nextFixture();
    // The same level chase that was just a tie counts as a defeat when the match is forfeited,
    // with a margin of 0.
    tournament().recordForfeit(kLevel);
    EXPECT_EQ(forfeited.loserName, user);
    EXPECT_EQ(forfeited.result, 0);
    expectNews(forfeited.winnerName + " has defeated " + user + " by 0 run");
    // Six matches: two wins, two defeats and the forfeit, and one tie, which makes 2 x 3 + 1 = 7
    // points.
    EXPECT_THAT(*records().userRecord(), FieldsAre(user, testing::_, 6, 2, 3, 1, 7, false));
}

TEST_P(Scheduling, ALevelKnockOutMatchIsThePlayers)
{
    begin();
    // One group defeat, so that winning the title and being undefeated give different answers
    // below.
    play(kLoss);
    winUntil(kFinal);
    play(kLevel);
    EXPECT_TRUE(records().userWon());
    EXPECT_FALSE(records().userIsUndefeated());
    EXPECT_TRUE(records().finalWasTied());
    EXPECT_EQ(records().stages[kFinal].ticker, "");
}

INSTANTIATE_TEST_SUITE_P(, Scheduling, allTournaments(), tournamentName);

using LeagueScheduling = TournamentTest;

TEST_P(LeagueScheduling, OnlyTheNinthIplTrophyEarnsTheAchievement)
{
    // Leaves only the trophies of teams 0 and 1 open. The first title won below must not be
    // enough, and the second completes the set.
    for (int choice = 0; choice < 16; ++choice)
        settings().setBool(FormattedString(pick("", "iplTeam%iWinner", "dodTeam%iWinner"), choice), choice > 1);
    const auto isEarned = [] { return GameState::sharedGameState().achievementFlags[ACH_IPL_ALL]; };
    for (const int choice : {0, 1}) {
        begin(choice);
        winUntil(kTournamentOver);
        EXPECT_EQ(isEarned(), GetParam() == kModeIPL && choice == 1);
    }

    // It comes with a won final, and only then: neither a later start nor a board brings it back once cleared.
    GameState::sharedGameState().clearAchievements();
    // Saved without the achievement but with the trophies still held, so the restart would show
    // whether loading alone brings it back.
    GameState::sharedGameState().saveProgress();
    restart();
    manager().checkNextMatch();
    EXPECT_FALSE(isEarned());
    // Team 4 had its trophy from the start, so this title adds none, but the won final makes the
    // game look at the full set again.
    begin(4);
    winUntil(kTournamentOver);
    EXPECT_EQ(isEarned(), GetParam() == kModeIPL);
}

INSTANTIATE_TEST_SUITE_P(, LeagueScheduling, testing::Values(kModeIPL, kModeDOD), tournamentName);

using DodScheduling = TournamentTest;

TEST_P(DodScheduling, TwoOfTheLowerRanksJoinTheLeagueInOrder)
{
    const auto rankOf = [](const TeamRecord& team) {
        return GameState::sharedGameState().dodTeams.at(team.name)->rank;
    };
    std::set<int> guestRanks;
    for (int choice = 0; choice < 16; ++choice) {
        manager().chooseTeam(choice);
        const std::vector<TeamRecord>& teams = records().stages[kGroupStage].teams;
        // Has to stop the test when it fails, because the entries at 8 and 9 are read next.
        ASSERT_EQ(teams.size(), 10u);
        EXPECT_TRUE(records().userRecord());
        // The two guests take the ids 9 and 10 whichever teams they are, the better ranked of them
        // first.
        EXPECT_EQ(Pairing(teams[8].id, teams[9].id), Pairing(9, 10));
        EXPECT_LT(rankOf(teams[8]), rankOf(teams[9]));
        guestRanks.insert({rankOf(teams[8]), rankOf(teams[9])});
    }
    // Over the sixteen choices each of the ranks 9 to 16 is a guest at least once, and none of the
    // top eight ever is.
    EXPECT_THAT(guestRanks, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
}

INSTANTIATE_TEST_SUITE_P(, DodScheduling, testing::Values(kModeDOD), tournamentName);

} // namespace
} // namespace doraven::test
