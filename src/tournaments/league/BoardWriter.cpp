/*
 * Turns a league's records into texts on the board's slate. The two public methods pick a method
 * by stage, from the tournament's current one before a match and from the player's last one after
 * a defeat. These methods choose the words and the spots of the plan, and nearly all of their
 * texts end up in `write`. The writer changes no records, so the matches a board tells of have to
 * be recorded before it is called.
 */
#include "tournaments/league/BoardWriter.h"

#include "core/Documents.h"
#include "core/Text.h"
#include "core/tournament/TournamentDocuments.h"
#include "engine/base/Log.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"
#include "tournaments/league/LeagueBoard.h"

namespace doraven {
namespace {

constexpr char kNextMatch[] = "NEXT MATCH";

/// A text takes the scale of the slate that it is written on.
Placement placementOn(const BoardPlan::Spot& spot)
{
    return {.at = spot.at, .anchor = spot.anchor, .z = LeagueBoard::kZText};
}

} // namespace

// The slate and the records are held by reference and have to outlive the writer. The plan is a
// copy.
BoardWriter::BoardWriter(LeagueBoard& board, const TournamentRecords& records)
    : m_slate(board.slate()), m_plan(board.plan()), m_records(records),
      m_leftSize(resolution().SCORECARD_LEFTSCREEN_TEXTSIZE), m_rightSize(resolution().SCORECARD_RIGHTSCREEN_TEXTSIZE),
      m_nextSize(resolution().NEXTMATCH_TEXTSIZE)
{
}

void BoardWriter::showNextMatch()
{
    // The stage is the index, so the entries have to stand in the order of the `Stage` values. A
    // further stage would need an entry here and in `kDefeats`.
    constexpr std::array kBoards{&BoardWriter::showGroupResults, &BoardWriter::showSemiFinalResults,
                                 &BoardWriter::showPreFinalResults, &BoardWriter::showFinalResults};
    (this->*kBoards[m_records.stage()])();
}

void BoardWriter::showOutcome()
{
    // Indexed by the stage in which the player went out, as the tournament itself may have gone on
    // without him.
    constexpr std::array kDefeats{&BoardWriter::lostFromGroupScreen, &BoardWriter::lostFromSemiFinals,
                                  &BoardWriter::lostFromPreliminaryFinals, &BoardWriter::lostFromFinals};
    if (m_records.userWon())
        showWinScreen();
    else
        (this->*kDefeats[m_records.userStage()])();
}

void BoardWriter::showGroupResults()
{
    // The computer's teams may already have played while the player has not. His own count
    // therefore decides which table is shown.
    if (m_records.userRecord()->played == 0)
        showGroupScorecardAtStart();
    else
        showGroupScoreCard();
    write(m_plan.nextMatch, m_nextSize, kNextMatch);
    write(m_plan.groupOpponent, m_rightSize, versusOpponent());
}

void BoardWriter::showGroupScorecardAtStart()
{
    // This lookup serves the log alone. It is skipped when there is no fixture or no such team,
    // and the table is written either way.
    if (const FixtureRecord* fixture = m_records.nextFixture()) {
        if (const TeamRecord* team1 = m_records.stages[m_records.stage()].team(fixture->id1))
            logData(writeTeam(*team1));
    }
    writeTable(withoutCounts(m_records.standings()));
}

void BoardWriter::showGroupScoreCard()
{
    writeTable(m_records.standings());
}

void BoardWriter::showSemiFinalResults()
{
    // The pairs follow the order of the stage's list: first against second, and third against
    // fourth. It has to hold four teams.
    const std::vector<TeamRecord>& teams = m_records.stages[kPlayOffs].teams;
    writeFixture(m_plan.playOffs[kQualifier1], "Qualifier 1", teams[0], teams[1]);
    writeFixture(m_plan.playOffs[kEliminator], "Eliminator", teams[2], teams[3]);
    write(m_plan.nextMatch, m_nextSize, kNextMatch);
    write(m_plan.playOffOpponent, m_rightSize, versusOpponent());
}

void BoardWriter::showPreFinalResults()
{
    // Qualifier 1's winner is through to the final and the Eliminator's loser is out, which leaves
    // the other two teams for Qualifier 2. Both play-offs need a result by now, or the names would
    // be missing.
    const std::vector<FixtureRecord>& playOffs = m_records.stages[kPlayOffs].fixtures;
    write(m_plan.finalist, m_leftSize,
          FormattedString(m_plan.finalistFormat, playOffs[kQualifier1].winnerName.c_str()));
    writeLoser(m_plan.eliminated, playOffs[kEliminator]);
    // The one text of the boards without a shadow.
    m_slate.addChild(makeLabel(kNextMatch, m_nextSize), placementOn(m_plan.nextMatch));
    writeLines(m_plan.preFinalMatch, m_rightSize, {"Qualifier 2", versusOpponent()});
}

void BoardWriter::showFinalResults()
{
    writeLoser(m_plan.preFinalLoser, m_records.stages[kPreliminaryFinal].fixtures.front());
    // The player's team is put first whatever its side in the fixture, and `opponent` supplies the
    // other.
    writeLines(m_plan.finalMatch, m_rightSize, {"Final", m_records.userTeam, "vs", m_records.opponent()->name});
}

void BoardWriter::lostFromGroupScreen()
{
    if (m_records.format->mode == kModeDOD)
        logInfo("DOD GROUP SCREEN 4");
    showGroupScoreCard();
    writeAboutUser(m_plan.failedToQualify, {"failed", "to", "qualify"});
}

void BoardWriter::lostFromFinals()
{
    writeUserKnockedOut(m_plan.beatenFinalist);
    writeChampions();
}

void BoardWriter::showWinScreen()
{
    const FixtureRecord& final = m_records.stages[kFinal].fixtures.front();
    writeLines(m_plan.congratulations, m_leftSize,
               {"Congratulations", final.winnerName + " has defeated", final.loserName});
    writeChampions();
}

void BoardWriter::writeTable(const std::vector<TeamRecord>& table)
{
    writeLines(m_plan.headings, m_leftSize, {"Standings", "Plyd", "Pts"});
    // The plan is constant, so a copy of the first row moves down the board. With a first row at
    // 300 and a step of 25, the teams stand at 300, 275 and 250.
    BoardPlan::Lines<3> row = m_plan.firstRow;
    for (const TeamRecord& team : table) {
        writeLines(row, m_leftSize, {team.name, std::to_string(team.played), std::to_string(team.points)},
                   colourOf(team));
        for (BoardPlan::Spot& cell : row)
            cell.at.y -= m_plan.rowStep;
    }
}

void BoardWriter::writeChampions()
{
    writeLines(m_plan.champions, m_rightSize, {m_records.championName(), "are", "Champions!"});
}

void BoardWriter::writeFixture(const BoardPlan::Fixture& spots, const char* title, const TeamRecord& team1,
                               const TeamRecord& team2)
{
    // Gives the spot for the next word: one gap beyond the right edge of the last, at the same
    // height and anchor. If the first team's name ends at 110 and the gap is 5, "vs" goes to 115.
    // This needs an anchor on the left edge, which both plans give their fixtures.
    const auto after = [this](const LabelPtr& word) {
        return BoardPlan::Spot{{word->boundingBox().right() + m_plan.wordGap, word->position().y}, word->anchorPoint()};
    };
    write(spots.title, m_leftSize, title);
    const LabelPtr first = write(spots.team1, m_leftSize, team1.name, colourOf(team1));
    const LabelPtr versus = write(after(first), m_leftSize, "vs");
    write(spots.team2.value_or(after(versus)), m_leftSize, team2.name, colourOf(team2));
}

void BoardWriter::writeLoser(const BoardPlan::Lines<2>& spots, const FixtureRecord& match)
{
    writeLines(spots, m_leftSize, {match.loserName + " have been", "knocked out"});
}

void BoardWriter::writeUserKnockedOut(const BoardPlan::Lines<4>& spots)
{
    writeAboutUser(spots, {"have been", "knocked", "out!"});
}

void BoardWriter::writeAboutUser(const BoardPlan::Lines<4>& spots, const std::array<std::string, 3>& lines)
{
    write(spots[0], m_rightSize, m_records.userTeam);
    writeLines<3>({spots[1], spots[2], spots[3]}, m_nextSize, lines);
}

// Where the lines are given in braces, `count` comes from the spots. Too many lines do not
// compile, but too few leave empty strings at the end. The template can be defined below its
// callers, because it is private and they are all in this file.
template <size_t count>
void BoardWriter::writeLines(const BoardPlan::Lines<count>& spots, float size,
                             const std::array<std::string, count>& lines, Colour colour)
{
    for (size_t line = 0; line < count; ++line)
        write(spots[line], size, lines[line], colour);
}

LabelPtr BoardWriter::write(const BoardPlan::Spot& spot, float size, std::string_view text, Colour colour)
{
    return writeOn(m_slate, text, size, placementOn(spot), colour, TextAlign::left);
}

Colour BoardWriter::colourOf(const TeamRecord& team) const
{
    // Teams are told apart by name here, not by id, so the name in the table has to match
    // `userTeam` exactly.
    return team.name == m_records.userTeam ? kUserTeamColour : kWhite;
}

std::string BoardWriter::versusOpponent() const
{
    // For boards shown before a match of the player's: `opponent` is null when he has none coming,
    // as after his defeat.
    return "vs " + m_records.opponent()->name;
}

} // namespace doraven
