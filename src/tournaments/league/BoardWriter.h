#pragma once

#include "core/tournament/TournamentRecords.h"
#include "engine/text/Label.h"
#include "tournaments/league/BoardPlan.h"

namespace doraven {

class LeagueBoard;

/// Writes the state of a league on its board.
class BoardWriter {
public:
    BoardWriter(LeagueBoard& board, const TournamentRecords& records);

    /// Before a match of the player's: how the stage stands, and whom he meets.
    void showNextMatch();
    /// Once the league is over: how it ended for him.
    void showOutcome();

private:
    void showGroupResults();
    void showGroupScorecardAtStart();
    void showGroupScoreCard();
    void showSemiFinalResults();
    void showPreFinalResults();
    void showFinalResults();

    void lostFromGroupScreen();
    void lostFromSemiFinals() { writeUserKnockedOut(m_plan.knockedOut); }
    void lostFromPreliminaryFinals() { writeUserKnockedOut(m_plan.knockedOut); }
    void lostFromFinals();
    void showWinScreen();

    void writeTable(const std::vector<TeamRecord>& table);
    void writeChampions();
    void writeFixture(const BoardPlan::Fixture& spots, const char* title, const TeamRecord& team1,
                      const TeamRecord& team2);
    void writeLoser(const BoardPlan::Lines<2>& spots, const FixtureRecord& match);
    void writeUserKnockedOut(const BoardPlan::Lines<4>& spots);
    /// The player's team in a larger size, above three short lines.
    void writeAboutUser(const BoardPlan::Lines<4>& spots, const std::array<std::string, 3>& lines);
    template <size_t count>
    void writeLines(const BoardPlan::Lines<count>& spots, float size, const std::array<std::string, count>& lines,
                    Colour colour = kWhite);
    LabelPtr write(const BoardPlan::Spot& spot, float size, std::string_view text, Colour colour = kWhite);

    Colour colourOf(const TeamRecord& team) const;
    std::string versusOpponent() const;

    Node& m_slate;
    const BoardPlan m_plan;
    const TournamentRecords& m_records;
    /// Of the results on the left, the match on the right, and the lines that lead up to it.
    const float m_leftSize, m_rightSize, m_nextSize;
};

} // namespace doraven
