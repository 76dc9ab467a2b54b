#pragma once

#include "core/tournament/Tournament.h"
#include "layout/MenuScreenId.h"
#include "tournaments/Simulation.h"

#include <array>

namespace doraven {

/// Runs a tournament for its screens: it plays out the computer's fixtures, and knows which screen is due.
/// Where an operation stores a screen in `MenuStates::currentScreen`, changing to it is left to the caller.
class TournamentManager {
public:
    /// All in which the running of the three tournaments differs.
    struct Rules {
        int overs;
        ScoreRule score;
        int (*target)(Stage);
        void (*save)();
        void (*restart)();
        MenuScreenId teamChoiceScreen;
        /// By stage: where the player starts his match, and where he learns that his tournament ended there.
        std::array<MenuScreenId, kStages.size()> stageScreens;
        std::array<MenuScreenId, kStages.size()> endScreens;
    };

    /// For the World Cup's, the IPL's or the DOD's mode.
    static TournamentManager& forMode(GameMode mode);

    TournamentManager(Tournament& tournament, const Rules& rules) : m_tournament(tournament), m_rules(rules) {}

    const Tournament& tournament() const { return m_tournament; }
    const TournamentRecords& records() const { return m_tournament.records(); }
    MenuScreenId teamChoiceScreen() const { return m_rules.teamChoiceScreen; }
    /// The board of the first stage, which the mode selection opens while the player's fixture is held.
    MenuScreenId firstBoard() const { return m_rules.stageScreens.front(); }
    /// The name of one of its analytics events, such as "IPL - retired".
    std::string eventName(const char* action) const;

    /// Starts a new tournament with the team at this place of `Tournament::teamChoices`, and logs the "started" event.
    /// `checkNextMatch` comes next.
    void chooseTeam(int choice);

    /// Plays out and saves every fixture before the player's next one, and stores the screen for it. When he has none
    /// left, that is the screen of his outcome. Before he has chosen a team, it is the team choice.
    void checkNextMatch();
    /// Whether the last `checkNextMatch` has found the player's fixture or outcome, in this run, and he has neither
    /// left nor given up the tournament since.
    bool holdsFixture() const { return m_holdsFixture; }

    /// Stores in `GameState::targetScore` the runs that the player has to pass in his next match.
    void calcTargetScore() const;
    /// Replaces the running scene with that match, at that target. Answers false when he has none to play.
    bool startMatch() const;

    /// Keeps the tournament for later.
    void resumeLater();
    /// Gives the tournament up, or clears away one that is over.
    void resetData();

private:
    /// Moves on to the player's next fixture, and saves once after all the matches on the way.
    void scheduleMatch();
    /// Plays out the next fixture, which is between two of the computer's teams.
    void organizeMatch(const FixtureRecord& fixture);
    void callResultsScreen() const;
    /// Clears away a tournament of which there is nothing more to show.
    void endTournament();

    Tournament& m_tournament;
    const Rules& m_rules;
    /// Each tournament holds its own fixture: one held for all three would give one tournament's board the sides of
    /// another, and write a result into the wrong save.
    bool m_holdsFixture = false;
};

} // namespace doraven
