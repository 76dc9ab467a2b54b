/*
 * Plays out the opening of a two-player match over a simulated link: a test reports the
 * connection, feeds in the opponent's messages and compares everything the game has sent so far.
 * The side told it is "server" speaks first and the "client" answers, so the order of the steps is
 * itself under test. The remaining tests cover a search that runs out, the back button and
 * messages that do not fit.
 */
#include "engine/scene/Sprite.h"
#include "match/twoplayer/LinkTest.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using LobbyTest = LinkTest;

TEST_F(LobbyTest, TheServerOpensAndNamesItsSideOnceTheClientHasAnswered)
{
    goToScreen(kScreenMultiplayerTeamSelection);
    chooseTile("NEW ZEALAND");
    waitForScene("MultiplayerScreen");
    EXPECT_EQ(countCalls({"connectDevice"}), 1);
    EXPECT_EQ(countCalls({"logFlurryEvent", "2P looking for opponent started"}), 1);
    const auto isSearch = [](const Call& call) {
        return call.size() > 1 && call[1] == "2P looking for opponent started";
    };
    // A missing connectDevice would make the first find return the end and fail here, but a
    // missing search would pass, so the counts above are needed too.
    EXPECT_LT(std::ranges::find(calls(), Call{"connectDevice"}), std::ranges::find_if(calls(), isSearch));

    nativeConnectedToPeer("peer", "server");
    wait(2);
    EXPECT_THAT(sent(), ElementsAre(Message{kGameStart}));
    receive(kGameStart);
    wait(2);
    EXPECT_THAT(sent(), ElementsAre(Message{kGameStart}, Message{kTeamSelected, "FNew Zealand"}));
    receive(kTeamSelected, "FKenya");
    waitFor(kBowlerIsChoosing);
    wait(2);
    EXPECT_EQ(look::scene(), "GamePlay");
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(LobbyTest, TheClientOnlyAnswersAndBowlsFirst)
{
    enterLobby();
    nativeConnectedToPeer("peer", "client");
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
    receive(kGameStart);
    wait(2);
    EXPECT_THAT(sent(), ElementsAre(Message{kGameStart}));
    // Unlike the server, the client names its team only now, once the opponent's has come.
    receive(kTeamSelected, "FIndia");
    waitUntil([this] { return showsPicker(); });
    EXPECT_THAT(sent(), ElementsAre(Message{kGameStart}, Message{kTeamSelected, "FIndia"}));
}

TEST_F(LobbyTest, ItGivesUpAfterThirtySecondsAndTurnsALateDeviceAway)
{
    enterLobby();
    wait(2);
    EXPECT_TRUE(shows("Looking for Bluetooth.."));
    EXPECT_EQ(find("Loading-logo.png").value().size(), Sprite("Loading-logo.png").contentSize());
    // 2 + 18 + 10 seconds pass without a dialog, and the one second after them brings it.
    wait(18);
    EXPECT_TRUE(shows("Looking for Bluetooth"));
    wait(10);
    EXPECT_TRUE(shows("Praying to God"));
    EXPECT_FALSE(dialog());
    wait(1);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title, "NO OPPONENT FOUND");
    EXPECT_FALSE(shows("PLEASE WAIT"));
    EXPECT_EQ(countCalls({"disconnectBT"}), 1);
    answer(Answer::ok);

    // A device that connects after the search was given up is turned away by the second
    // disconnectBT and is sent nothing.
    nativeConnectedToPeer("peer", "server");
    nativePeerDisconnected();
    wait(1);
    EXPECT_EQ(countCalls({"disconnectBT"}), 2);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(dialog());
    tap("iPhone_try_again_button.png");
    waitForScene("MultiplayerTeamSelectionMenu");
}

TEST_F(LobbyTest, AMatchThatStartsInTheLastFrameOfTheSearchKeepsItsLink)
{
    enterLobby();
    int frames = 0;
    // This first search runs to its end just to count its frames. The second stops one frame short
    // of that, so the opponent's team arrives at the last moment before the dialog.
    for (; !dialog(); ++frames)
        waitFrames();
    answer(Answer::ok);

    enterLobby();
    waitFrames(frames - 1);
    receive(kTeamSelected, "FKenya");
    waitFor(kBowlerIsChoosing);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(countCalls({"disconnectBT"}), 0);
}

TEST_F(LobbyTest, BackEndsTheLinkInTheMiddleOfTheOpening)
{
    enterLobby();
    nativeConnectedToPeer("peer", "server");
    tap(Resolution::IPhone_Back_Button);
    receive(kGameStart);
    waitForScene("MultiplayerTeamSelectionMenu");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(countCalls({"disconnectBT"}), 1);
    EXPECT_FALSE(dialog());
}

TEST_F(LobbyTest, MessagesThatDoNotFitAreIgnoredWithAWarningEach)
{
    enterLobby();
    nativeDidReceiveMessage("hello");
    receive(kTeamSelected, "FAtlantis");
    receive(kTeamSelected, "F");
    receive(kBowlCode, "3122");
    receive(kBatCode, "Left,11.000000,0");
    // Taking the problems also empties their list, so the count of 1 further down covers what
    // follows: the next four messages add none and the empty team adds one.
    EXPECT_EQ(takeProblems().size(), 5u);

    nativeDidReceiveMessage(R"({"msg":"wave","val":"1"})");
    receive(kToss);
    receive(kPauseMenu);
    receive(kGamePlayStart);
    wait(1);
    EXPECT_EQ(look::scene(), "MultiplayerScreen");
    EXPECT_THAT(logLines(), Not(Contains("Opponent team is empty"))) << "the server makes no test for it";

    // In the client's role the same empty team is also logged, and a good team after it still
    // starts the match.
    nativeConnectedToPeer("peer", "client");
    receive(kTeamSelected, "F");
    EXPECT_EQ(takeProblems().size(), 1u);
    EXPECT_THAT(logLines(), Contains("Opponent team is empty"));
    receive(kTeamSelected, "FKenya");
    waitUntil([this] { return showsPicker(); });
}

} // namespace
} // namespace doraven::test
