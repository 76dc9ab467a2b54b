#pragma once

#include "layout/Resolution.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"
#include "tournaments/TournamentTest.h"

namespace doraven::test {

/// Plays one of the tournaments through its screens, with a team whose name is among the longest.
class TournamentJourney : public Journey {
protected:
    enum Result { win, loss, tie, forfeit };

    explicit TournamentJourney(GameMode mode) : m_mode(mode) {}

    void SetUp() override { startAtPlayMenu(); }

    bool isLeague() const { return m_mode != kModeWorldCup; }
    TournamentManager& manager() const { return TournamentManager::forMode(m_mode); }
    const TournamentRecords& records() const { return manager().records(); }

    /// The one of the three that belongs to the test's mode.
    template <class T>
    T pick(T worldCup, T ipl, T dod) const
    {
        return m_mode == kModeWorldCup ? worldCup : m_mode == kModeIPL ? ipl : dod;
    }
    std::string team() const { return pick("Netherlands", "Hyderabad", "Netherlands"); }
    int teamChoice() const { return pick(7, 2, 8); }
    const char* teamChoiceScene() const { return pick("WCBattingTeamMenu", "IPLTeamSelection", "DODTeamSelection"); }
    /// The class of the board that shows this stage.
    std::string boardOf(Stage stage) const;

    /// By touch, from the play menu or the mode selection.
    void enterTournament();
    /// By touch, from the team choice to the first board.
    void chooseTeam();
    /// By touch, from a board through the match to the next board.
    void playMatch(Result result);
    void tapPhone() { tap(Resolution::IPhone_Wc_Phone); }
    /// Taps the World Cup's telephone, and waits for the screen of the coach's messages.
    void answerPhone()
    {
        tapPhone();
        waitForScene("DVWorldCupMessageScreen");
    }
    /// From a board to the two buttons for leaving and retiring.
    void openOptions() { tap(isLeague() ? "QUIT" : Resolution::IPhone_Back_Button); }

    /// These enter results without playing, and then show the board that is due. The first starts a new tournament;
    /// in a league, the player's play-off is then the Eliminator.
    void skipTo(Stage stage);
    void skipMatch(const Chase& chase);
    /// Loses until the tournament is over.
    void skipToDefeat();

    int countEvents(const std::string& action);
    /// For the player's next match, or for his outcome.
    void waitForBoard();

    TestBatsman batsman{*this};

private:
    /// The player's result, and those of the computer's matches up to his next.
    void enterResult(const Chase& chase);
    void recordComputerMatches();
    void showBoard();
    void batToLevelScores();

    GameMode m_mode;
};

} // namespace doraven::test
