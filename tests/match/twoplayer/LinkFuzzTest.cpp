/*
 * Walks at random through the lobby and the two-player match, feeding in messages, mangled or
 * whole, between short waits and taps. One generator seeded from the test parameter makes the
 * choices of message, waiting time and tap. Whenever a dialog is up or neither lobby nor match is
 * on screen, the walk links again. It passes if both the lobby and the second innings were visited
 * long enough and the problems logged are ignored messages.
 */
#include "match/twoplayer/LinkTest.h"
#include "support/Seeds.h"

#include <gmock/gmock.h>

#include <random>

namespace doraven::test {
namespace {

using namespace std::string_literals;

/// Sends well-formed messages at the wrong moments, hostile values and mangled texts, while a finger taps at random.
class LinkFuzzTest : public LinkTest, public testing::WithParamInterface<uint32_t> {
protected:
    size_t below(size_t limit) { return m_random() % limit; }
    bool oneIn(size_t chances) { return below(chances) == 0; }

    template <class Item>
    Item anyOf(std::initializer_list<Item> items)
    {
        return items.begin()[below(items.size())];
    }

    std::string hostileValue()
    {
        // The s suffix counts the zero byte in the middle, so that text keeps its three bytes
        // instead of ending after the first.
        return anyOf({""s, "F"s, "FAll Stars"s, "F../India"s, "%s%n"s, "0"s, "-3122"s, "99999999999"s, "body"s, ",,,"s,
                      "Left,nan,0"s, "Right,1e38,2"s, "Left,-1,1"s, "Left,11,7"s, "\xff\0\xfe"s,
                      std::string(4000, '3')});
    }

    Message anyMessage()
    {
        const auto type = anyOf({kBowlCode, kBatCode, static_cast<MultiplayerMessageType>(below(kUnknownMessage))});
        // Four times in five these two types become a resume, since otherwise the match would
        // mostly be held or cut off.
        if (type == kDisconnect || type == kPauseMenu)
            return {oneIn(5) ? type : kResumePause};
        if (oneIn(3))
            return {type, hostileValue()};
        if (type == kBowlCode)
            return {type, std::next(game().battingActions.begin(), below(game().battingActions.size()))->first};
        // Timings run from 0 to 24.99, so shots come early, in time and too late.
        if (type == kBatCode)
            return {type, formatBatCode({anyOf({ShotSide::left, ShotSide::right}), below(2500) / 100.0f, 1})};
        return {type, "FKenya"};
    }

    std::string mangled(std::string text)
    {
        // The text must not be empty, as below(0) would divide by zero.
        const size_t place = below(text.size());
        if (oneIn(3))
            return text.substr(0, place);
        if (oneIn(2))
            return text.insert(place, anyOf({"null"s, "\\ud800"s, "/*"s, R"(":{")"s, std::string(1500, '[')}));
        text[place] = static_cast<char>(below(256));
        return text;
    }

    void actAsPlayer()
    {
        // An open card is closed first, or the walk could linger on it.
        if (shows(Resolution::SCORECARD_CONT_BUTTON))
            activity().tap(find(Resolution::SCORECARD_CONT_BUTTON)->centre());
        else if (oneIn(100) || (game().isPaused && oneIn(3)))
            pressBack();
        else
            activity().tap(resolution().at(below(100) / 100.0f, below(100) / 100.0f));
    }

    /// Most matches are cut to one over, so that they reach their second innings and their end.
    void relink()
    {
        if (dialog())
            answer(Answer::ok);
        wait(1);
        enterLobby();
        game().oversPerInnings = oneIn(4) ? 5 : 1;
        nativeConnectedToPeer("peer", anyOf({"server", "client", "?"}));
    }

private:
    std::mt19937 m_random{seedFrom(GetParam())};
};

TEST_P(LinkFuzzTest, NoTextAtAnyMomentBreaksTheLobbyOrTheMatch)
{
    constexpr int kSteps = 4000;
    constexpr int kStepsToCover = 100;
    int stepsInLobby = 0;
    int stepsInChase = 0;
    // Quits and lost links are as likely as a whole first innings, so a walk may need longer to reach the chase.
    for (int step = 0; step < kSteps || (stepsInChase <= kStepsToCover && step < 5 * kSteps); ++step) {
        const bool inLobby = look::scene() == "MultiplayerScreen";
        if (dialog() || (!inLobby && !look::match()))
            relink();
        stepsInLobby += inLobby;
        stepsInChase += look::match() && game().inningsNumber == 2;

        const std::string text = getFormattedJson(anyMessage());
        nativeDidReceiveMessage(oneIn(4) ? mangled(text) : text);
        if (oneIn(2))
            waitFrames(static_cast<int>(below(40)));
        // A dialog is left alone here, because relink answers it at the next step.
        if (!dialog() && oneIn(2))
            actAsPlayer();
    }
    EXPECT_GT(stepsInLobby, kStepsToCover);
    EXPECT_GT(stepsInChase, kStepsToCover);
    EXPECT_THAT(takeProblems(), testing::Each(testing::StartsWith("ignored a message")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LinkFuzzTest, testing::Values(1, 2));

} // namespace
} // namespace doraven::test
