/*
 * Plays two-player matches and checks that both sides end up with the same story. The in-process
 * tests drive a DevicePair from a fixed seed: plans are handed to the players, the pair is
 * connected and played out, and then the two records are compared. The last test instead runs two
 * real windows that meet over a loopback port, and kills one of them to see how the other copes.
 * playMatch holds the comparisons that the in-process tests share, so a test that ignores its
 * answer still checks a lot.
 */
#include "journeys/DevicePair.h"
#include "support/FreePort.h"
#include "support/Seeds.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <map>
#include <thread>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr double kRestlessness = 0.04;

/// So many sixes, and then nothing but wickets.
BattingPlan sixesThenCollapse(int sixes)
{
    // Balls count from 0, so sixesThenCollapse(1) hits ball 0 for six and loses a wicket with each
    // later one: 6 runs, all out after 11 balls.
    return [sixes](int ball) { return PlannedShot{ball < sixes ? kSix : kWicket}; };
}

/// Taps at every timing from before the clock starts until the ball has gone by, on either side, astray or never.
BattingPlan anyhow(std::mt19937& random)
{
    // The plan keeps a reference to the generator, not a copy, so the generator must outlive the
    // plan.
    return [&random](int) {
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        // The whole list is built anew for each ball, so five numbers are drawn whichever entry is
        // then picked. That keeps the use of the generator even from ball to ball and the match
        // repeatable from its seed. Three entries of the seven lie within 6 to 17, which makes
        // such taps the likeliest.
        const std::optional<float> timings[] = {
            std::nullopt, 0, between(0, 7), between(19, 24), between(6, 17), between(6, 17), between(6, 17)};
        return PlannedShot{{timings[random() % std::size(timings)], random() % 4 == 0}, random() % 12 == 0};
    };
}

/// Plays a whole match, with pauses at any moment, and answers the result as the side that batted first saw it.
std::string playMatch(DevicePair& pair, BattingPlan firstInnings, BattingPlan chase, size_t server = 0)
{
    // The server's index also says who bats first. It must be 0 or 1, as the other player is found
    // by 1 - server.
    RemotePlayer& first = pair.players[server];
    RemotePlayer& second = pair.players[1 - server];
    first.plan = std::move(firstInnings);
    second.plan = std::move(chase);
    first.restlessness = second.restlessness = kRestlessness;
    pair.connect(server);
    pair.playOut();

    // Keyed by what the first side saw. There is no entry for a first side that lost by mercy, so
    // such an ending fails the check.
    const std::map<std::string, std::string> mirrors{
        {kWon, kLost}, {kLost, kWon}, {kTied, kTied}, {kWonByMercy, kLostByMercy}};
    EXPECT_EQ(first.record.scores, second.record.scores);
    EXPECT_THAT(mirrors, testing::Contains(testing::Pair(first.record.result, second.record.result)));
    // Joining the two texts checks in one go that neither player was left with a message box.
    EXPECT_EQ(first.record.box + second.record.box, "");
    return first.record.result;
}

/// Both innings are so many sixes, and then nothing but wickets.
struct PlannedMatch {
    const char* name;
    uint32_t seed;
    int sixes;
    int sixesInChase;
    /// As the side that batted first sees it.
    const char* result;
    /// Of both innings.
    size_t balls;
    // Ball of the chase, runs and wickets, as in "11: 6/10".
    std::string lastScore;
};

// The ball counts follow from the plans. A tie takes 1 six and 10 wickets in each innings, 11 + 11
// = 22. Without a six the chase is over after 10 balls, 11 + 10 = 21. Thirty sixes lose no wicket,
// so the first innings runs its full 30 balls, and the chase ends after one more, 31.
const PlannedMatch kPlannedMatches[] = {
    {"LevelScoresAreATie", 1, 1, 1, kTied, 22, "11: 6/10"},
    {"AChaseThatIsBowledOutLoses", 2, 1, 0, kWon, 21, "10: 0/10"},
    {"AChaseOfThirtySixesEndsByMercyWithItsFirstBall", 3, 30, 30, kWonByMercy, 31, "1: 6/0"},
};

class TwoPlayersPlannedTest : public testing::TestWithParam<PlannedMatch> {};

TEST_P(TwoPlayersPlannedTest, EndsAsPlanned)
{
    const PlannedMatch& planned = GetParam();
    DevicePair pair(seedFrom(planned.seed));
    EXPECT_EQ(playMatch(pair, sixesThenCollapse(planned.sixes), sixesThenCollapse(planned.sixesInChase)),
              planned.result);
    // One player's scores are enough here, since playMatch has already found both lists equal.
    EXPECT_EQ(pair.players[0].record.scores.size(), planned.balls);
    EXPECT_EQ(pair.players[0].record.scores.back(), planned.lastScore);
}

// The row's name becomes part of the test's name, so it may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, TwoPlayersPlannedTest, testing::ValuesIn(kPlannedMatches),
                         [](const auto& planned) { return std::string(planned.param.name); });

class TwoPlayersAtRandomTest : public testing::TestWithParam<uint32_t> {};

TEST_P(TwoPlayersAtRandomTest, BothDevicesCountEveryBallAlike)
{
    DevicePair pair(seedFrom(GetParam()));
    // The result is left unread because it depends on the seed; the checks that matter are inside
    // playMatch. Both plans draw from the pair's own generator.
    playMatch(pair, anyhow(pair.random), anyhow(pair.random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoPlayersAtRandomTest, testing::Values(4, 5));

TEST(TwoPlayersTest, AfterQuitsAndLostLinksTheSameDevicesPlayAWholeMatch)
{
    DevicePair pair(seedFrom(6));
    // Rounds 0 and 1 end by quitting, 2 and 3 by a cut link, while the server alternates 0, 1, 0,
    // 1. So each kind of ending is met with either device as server.
    for (size_t round = 0; round < 4; ++round) {
        for (RemotePlayer& player : pair.players) {
            player.plan = anyhow(pair.random);
            player.restlessness = kRestlessness;
        }
        pair.connect(round % 2);
        // The round goes on only if this answers false. The length is random so that the break
        // falls at a different point of the match in each round.
        ASSERT_FALSE(pair.playFor(std::uniform_real_distribution(0.0f, 40.0f)(pair.random)));
        const bool quits = round < 2;
        if (quits)
            pair.players[0].wantsToQuit = true;
        else
            pair.cutLink();
        pair.playOut();
        // The player who quits knows why the match ended and gets no box; his opponent does. A cut
        // link surprises both.
        EXPECT_EQ(pair.players[0].record.box, quits ? "" : "CONNECTION LOST");
        EXPECT_EQ(pair.players[1].record.box, "CONNECTION LOST");
    }
    // Player 1 serves and bats first here, is out for 0, and loses to a single six. playMatch also
    // wants empty boxes, so nothing of the last round's "CONNECTION LOST" may linger.
    EXPECT_EQ(playMatch(pair, sixesThenCollapse(0), sixesThenCollapse(1), 1), kLost);
}

void findTeamChoice(VirtualDesktop& desktop)
{
    constexpr Size kScreen = VirtualDesktop::kScreen;
    desktop.waitForScene("FirstRunSplash");
    desktop.click(kScreen.centre());
    desktop.waitForScene("PlayMenuLayer");
    desktop.click(kScreen.at(0.5f, 0.42f));
    desktop.waitForScene("ModeSelectionMenu");

    // The tile is the last. A busy machine may miss a swipe, and one too many does no harm.
    for (int page = 0; page < 9; ++page) {
        desktop.drag(kScreen.at(0.7f, 0.5f), kScreen.at(0.3f, 0.5f));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // Lets the list come to rest, so that the click at the centre meets the last tile and not one
    // that is passing.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    desktop.click(kScreen.centre());
    desktop.waitForScene("MultiplayerTeamSelectionMenu");
}

TEST(TwoPlayersTest, TwoWindowsFindEachOtherAndPlayABall)
{
    const std::string port = freeLoopbackPort();
    // Both windows get the same options, to listen on and connect to one port, so neither is told
    // which part it will play.
    const std::vector<std::string> options{"--link-listen", port, "--link-connect", port};
    VirtualDesktop batting(options);
    VirtualDesktop bowling(options);
    // The windows walk through their menus at the same time. std::ref is needed because std::async
    // would otherwise copy its argument, and get() passes on an exception from the other thread.
    // The future is declared after the desktops, so it is destroyed, and waits for its thread,
    // before they go.
    std::future<void> other = std::async(std::launch::async, findTeamChoice, std::ref(bowling));
    findTeamChoice(batting);
    other.get();
    for (VirtualDesktop* desktop : {&batting, &bowling}) {
        desktop->click(VirtualDesktop::kScreen.centre());
        desktop->waitForLog("2P looking for opponent started");
    }

    bowling.waitForLog("game started");
    // The picker follows the field by a frame.
    for (int attempt = 0; attempt < 20 && !bowling.game().skipTo("bowlCode", 0.5f); ++attempt)
        bowling.click(VirtualDesktop::kScreen.at(0.5f, 0.44f));
    // The batting window has had no tap since its team was chosen, so the message that reaches the
    // bowler reports no shot.
    bowling.waitForLog(R"(MESSAGE IS = {"msg":"batCode","val":"None,0.000000,0"})");

    // SIGKILL cannot be caught, so the batting game gets no chance to say goodbye and the other
    // must notice the loss by itself.
    kill(batting.game().id(), SIGKILL);
    bowling.waitForLog("Match is abandoned");
    bowling.waitForScene("MultiplayerTeamSelectionMenu");
    EXPECT_THAT(bowling.game().output(), Not(HasSubstr("warning")));
}

} // namespace
} // namespace doraven::test
