#pragma once

#include "core/GameState.h"
#include "layout/MenuStates.h"
#include "support/LoadedGame.h"
#include "tournaments/TournamentManager.h"

#include <gmock/gmock.h>

namespace doraven::test {

inline constexpr Chase kWin{.runs = 41, .wickets = 7, .target = 40};
inline constexpr Chase kLevel{.runs = 40, .wickets = 2, .target = 40};
inline constexpr Chase kLoss{.runs = 32, .wickets = 10, .target = 40};

/// Runs the tournament of the test's mode without its screens and matches.
class TournamentTest : public LoadedGame, public testing::WithParamInterface<GameMode> {
public:
    void start() override
    {
        LoadedGame::start();
        Tournament::loadAll();
    }

protected:
    static Tournament& tournament() { return Tournament::forMode(GetParam()); }
    static TournamentManager& manager() { return TournamentManager::forMode(GetParam()); }
    static const TournamentRecords& records() { return tournament().records(); }
    static MenuScreenId screen() { return menuStates().currentScreen; }

    /// The one of the three that belongs to the test's mode.
    template <class T>
    static T pick(T worldCup, T ipl, T dod)
    {
        return GetParam() == kModeWorldCup ? worldCup : GetParam() == kModeIPL ? ipl : dod;
    }

    static void begin(int choice = 3)
    {
        manager().chooseTeam(choice);
        manager().checkNextMatch();
    }

    static void play(const Chase& chase)
    {
        tournament().recordChase(chase);
        manager().checkNextMatch();
    }

    /// Wins until the player's next match is in that stage or a later one.
    static void winUntil(Stage stage)
    {
        while (records().stage() < stage)
            play(kWin);
    }
};

inline auto allTournaments()
{
    return testing::Values(kModeWorldCup, kModeIPL, kModeDOD);
}

inline std::string tournamentName(const testing::TestParamInfo<GameMode>& info)
{
    return info.param == kModeWorldCup ? "WorldCup" : info.param == kModeIPL ? "IPL" : "DOD";
}

} // namespace doraven::test
