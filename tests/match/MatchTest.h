#pragma once

#include "core/GameState.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchSetup.h"
#include "match/scoring/TManager.h"
#include "support/LoadedGame.h"
#include "support/TestBatsman.h"

#include <algorithm>

namespace doraven::test {

/// A match that is started without the menus.
class MatchTest : public LoadedGame {
public:
    static inline const MatchSetup kSlog{kModeDuvIrezUzud, "India", "All Stars", 5};
    static MatchSetup chaseOf(int target) { return {kModeRadorEraroderur, "All Stars", "India", 20, target}; }

    /// Returns with the field built.
    void begin(const MatchSetup& setup = kSlog)
    {
        if (!startMatch(setup))
            abandonTest("The match did not start.");
        awaitField();
    }

    /// Returns once the match that has been started has its field built.
    void awaitField()
    {
        waitFrames();
        waitUntil([] { return game().matchRunning; });
    }

    /// From the next ball on, every bowler bowls this delivery, at its pace.
    static void bowlOnly(const DeliveryCode& code)
    {
        for (BowlingCodes* codes : {&game().bowlingCodes, &game().bowlingCodesLeft})
            codes->fill({code});
        const BowlerType style = code[0] == '3' ? kBowlerFast : code[0] == '2' ? kBowlerMedium : kBowlerOffSpin;
        for (const PlayerPtr& bowler : manager().bowlingTeam->bowlers)
            bowler->bowlerType = style;
    }

    static bool shows(std::string_view name)
    {
        return std::ranges::any_of(look::nodes(), [name](const ShownNode& node) { return node.name == name; });
    }

    /// Of the first picture or text of that name in view.
    static Rect boxOf(std::string_view name, Caller caller = Caller::current())
    {
        const std::vector<ShownNode> nodes = look::nodes();
        const auto node = std::ranges::find(nodes, name, &ShownNode::name);
        if (node == nodes.end())
            abandonTest(std::string(name) + " is not in view.", caller);
        return node->rect;
    }

    void tap(std::string_view name, Caller caller = Caller::current()) { activity().tap(boxOf(name, caller).centre()); }

    int timesHeard(std::string_view sound) { return static_cast<int>(std::ranges::count(sounds(), sound)); }

    static GameState& game() { return GameState::sharedGameState(); }
    static TManager& manager() { return TManager::sharedTManager(); }
    static const Delivery& delivery() { return game().currentGamePlay->delivery(); }

    TestBatsman batsman{*this};
};

} // namespace doraven::test
