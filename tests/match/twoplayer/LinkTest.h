#pragma once

#include "core/GameState.h"
#include "frontend/HostCallbacks.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/twoplayer/Message.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"

#include <algorithm>

namespace doraven::test {

/// One device, with the test in the other's place.
class LinkTest : public Journey {
public:
    static constexpr char kBowlerIsChoosing[] = "BOWLER IS CHOOSING A DELIVERY";
    static constexpr char kOpponentHasPaused[] = "YOUR OPPONENT HAS PAUSED THE GAME.";
    static constexpr char kUmpireWaits[] = "iPhone_waiting.png";
    static constexpr char kEndOfInnings[] = "iphone_end_innings.png";

    void enterLobby()
    {
        game().ownTeamName = "India";
        goToScreen(kScreenMultiplayer);
        waitForScene("MultiplayerScreen");
        forgetRecord();
    }

    /// Returns as the match is made, before it is on stage.
    void link(const std::string& role)
    {
        enterLobby();
        nativeConnectedToPeer("peer", role);
        receive(kTeamSelected, "FAustralia");
        forgetRecord();
    }

    /// These two return when the first delivery is to be chosen.
    void beginBatting()
    {
        link("server");
        waitFor(kBowlerIsChoosing);
    }
    void beginBowling()
    {
        link("client");
        waitUntil([this] { return showsPicker(); });
    }

    static void receive(MultiplayerMessageType type, const std::string& value = "1")
    {
        nativeDidReceiveMessage(getFormattedJson({type, value}));
    }

    /// Since the record was last forgotten.
    std::vector<Message> sent()
    {
        std::vector<Message> messages;
        for (const Call& call : calls()) {
            if (call[0] == "sendMessage")
                messages.push_back(parseMessage(call[1]).value());
        }
        return messages;
    }

    bool showsPicker() const
    {
        return std::ranges::any_of(texts(), [](const std::string& text) { return text.starts_with("Tap a deliv"); });
    }

    /// Taps the picker's first delivery once it is offered.
    void chooseDelivery()
    {
        waitUntil([this] { return showsPicker(); });
        tap(resolution().at(0.17f, 0.73f));
    }

    int bat(Shot shot, const std::string& code = "3122")
    {
        receive(kBowlCode, code);
        return TestBatsman(*this).play(shot);
    }

    /// The message that has the best stroke at the chosen delivery played at this time.
    static std::string bestShotAt(const std::string& timing)
    {
        return shotSideName(game().ballAnimations.at(game().currentBowl).bestShot) + (',' + timing + ",0");
    }

    void waitForCount()
    {
        const auto ballsBowled = [] { return match().overs * kBallsPerOver + match().balls; };
        waitUntil([&, before = ballsBowled()] { return ballsBowled() != before; });
    }

    static GameState& game() { return GameState::sharedGameState(); }
    static MatchView match() { return look::match().value(); }

protected:
    void SetUp() override
    {
        options.screen = {480, 320};
        start();
        waitForScene("FirstRunSplash");
    }
};

} // namespace doraven::test
