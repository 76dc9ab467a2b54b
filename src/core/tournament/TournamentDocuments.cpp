/*
 * Turns a tournament's two documents into records and back, with `Reader` checking them on the way
 * in. Reading takes the match counters first, because the stage they lead to decides which team
 * lists count as drawn; then come each stage's teams, and after them its fixtures, which are
 * checked against those teams. Reading goes on past a flaw, and at the end hands back either the
 * records or the first flaw found. Writing goes stage by stage with the same keys, and fills the
 * places of undrawn stages with blank teams.
 */
#include "core/tournament/TournamentDocuments.h"

#include "core/Text.h"
#include "engine/base/Parsing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace doraven {
namespace {

constexpr char kUserTeam[] = "UserTeam";
constexpr char kUserPool[] = "UserPool";
constexpr char kUserMatchesPlayed[] = "UserMatchesPlayed";

/// No tournament comes near this many matches or points.
constexpr int kLargestCount = 9999;

// Reading and writing both go through this table, so a count added here is handled in both
// directions, and then has to be present in each team entry of a drawn stage.
constexpr std::pair<const char*, int TeamRecord::*> kTeamCounts[] = {
    {"played", &TeamRecord::played}, {"won", &TeamRecord::won},       {"lost", &TeamRecord::lost},
    {"tie", &TeamRecord::tie},       {"points", &TeamRecord::points},
};

std::string teamKey(int index)
{
    return FormattedString("Team%d", index + 1);
}

std::string matchKey(int index)
{
    return FormattedString("Match%d", index + 1);
}

/// Reads on past a flaw, with harmless values, and remembers the first.
class Reader {
public:
    Reader(const TournamentFormat& format, const TournamentDocuments& documents)
        : m_format(format), m_documents(documents), m_records{.format = &format}
    {
    }

    // The order matters: `isUnchosen()` needs the team's name and the group's counter, and
    // `readStage()` needs all the counters and, for a knock-out stage, the group's teams.
    ReadTournament read()
    {
        m_records.userTeam = text(m_documents.teams, kUserTeam);
        // The World Cup's pool letter only has to be present. It is not kept, since `userPool()`
        // works it out from the team's place.
        if (m_format.isLeague())
            m_records.userMatchesPlayed = number(m_documents.matches, kUserMatchesPlayed, kLargestCount);
        else
            text(m_documents.teams, kUserPool);

        readCounters();
        for (const Stage stage : kStages)
            readStage(stage);
        if (!isUnchosen())
            expect(m_records.stages[kGroupStage].teamNamed(m_records.userTeam), "the player's team is not in it");

        if (!m_flaw.empty())
            return {std::nullopt, m_flaw};
        return {m_records, ""};
    }

private:
    bool expect(bool holds, const std::string& flaw)
    {
        if (!holds && m_flaw.empty())
            m_flaw = flaw;
        return holds;
    }

    const Value& dictionary(const Value& parent, const std::string& key)
    {
        expect(parent[key].isDictionary(), '"' + key + "\" is missing");
        return parent[key];
    }

    const std::string& text(const Value& parent, const std::string& key)
    {
        expect(parent[key].isText(), '"' + key + "\" is missing");
        return parent[key].text();
    }

    /// A number is taken by its whole part, as "1.0", or the "1.000000" of a number that a default holds as 1.0.
    int number(const Value& parent, const char* key, int largest)
    {
        const std::string& digits = text(parent, key);
        const std::optional<double> value =
            parseNumber(digits, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        // Text that is no number becomes -1 and fails the range test, as "-3" does; "7.9" gives 7.
        // The cast to int happens only within the range, where it cannot overflow.
        const double whole = value ? std::trunc(*value) : -1;
        const bool fits = whole >= 0 && whole <= largest;
        return expect(fits, FormattedString(R"("%s" cannot be "%.20s")", key, digits.c_str())) ? static_cast<int>(whole)
                                                                                               : 0;
    }

    bool isUnchosen() const { return m_records.userTeam.empty() && m_records.stages[kGroupStage].played == 0; }

    // A stage may have matches played only when all the earlier ones are complete. For the World
    // Cup, counters of 42, 3, 0, 0 pass. With 41 and 1, `stage()` still answers the group when the
    // second is read, so its limit is 0 and the 1 is a flaw.
    void readCounters()
    {
        for (const Stage stage : kStages) {
            const StageFormat& format = m_format.stages[stage];
            const int most = m_records.stage() == stage ? format.matchCount : 0;
            m_records.stages[stage].played = number(m_documents.matches, format.counter, most);
        }
    }

    void readStage(Stage stage)
    {
        const StageFormat& format = m_format.stages[stage];
        StageRecords& records = m_records.stages[stage];
        // Stages up to the current one are drawn, and a finished tournament counts as beyond the
        // final, so then all are. An undrawn stage gets no team records, though its lists must
        // exist and its fixtures are still read.
        const bool isDrawn = stage <= m_records.stage();
        const int absentGuests = isUnchosen() ? m_format.guestCount : 0;

        for (const char* key : format.lists()) {
            const Value& list = dictionary(m_documents.teams, key);
            for (int index = 0; isDrawn && index < format.teamsInList - absentGuests; ++index)
                addTeam(stage, readTeam(dictionary(list, teamKey(index))));
        }
        const Value& list = dictionary(m_documents.matches, format.matchList);
        for (int index = 0; index < format.matchCount; ++index) {
            const Value& entry = dictionary(list, matchKey(index));
            records.fixtures.push_back(readFixture(entry, index < records.played));
            if (isDrawn)
                checkFixture(stage, index, absentGuests);
        }
        if (format.ticker)
            records.ticker = text(m_documents.matches, format.ticker);
    }

    TeamRecord readTeam(const Value& entry)
    {
        TeamRecord team{.name = text(entry, "Name"), .id = number(entry, "id", m_format.largestId)};
        for (const auto& [key, count] : kTeamCounts)
            team.*count = number(entry, key, kLargestCount);
        team.lastWon = number(entry, "lastWon", 1) == 1;
        return team;
    }

    // Ids and names have to be unique over the whole stage, so in the World Cup across both pools.
    void addTeam(Stage stage, TeamRecord team)
    {
        StageRecords& records = m_records.stages[stage];
        expect(!records.team(team.id) && !records.teamNamed(team.name), "a team is listed twice");
        if (stage != kGroupStage) {
            const TeamRecord* entrant = m_records.stages[kGroupStage].team(team.id);
            expect(entrant && entrant->name == team.name, "a knock-out stage has a team that played in no group");
        }
        records.teams.push_back(std::move(team));
    }

    // Takes the entry as it is and reports nothing, because an undrawn stage need not have real
    // teams yet; `checkFixture()` judges the drawn ones. A missing id becomes -1, which no team
    // can have, as their ids are read from 0 up.
    static FixtureRecord readFixture(const Value& entry, bool isPlayed)
    {
        FixtureRecord fixture;
        fixture.id1 = entry["id1"] ? entry["id1"].toInt() : -1;
        fixture.id2 = entry["id2"] ? entry["id2"].toInt() : -1;
        fixture.isDraw = entry["isDraw"].toBool();
        fixture.holdsIsDraw = static_cast<bool>(entry["isDraw"]);
        fixture.otherKeys = Value::dictionary(entry.entries());
        for (const char* key : {"id1", "id2", "isDraw"})
            fixture.otherKeys.remove(key);
        // What an unplayed entry holds under the result keys stays among `otherKeys`, and is
        // written back as found.
        if (!isPlayed)
            return fixture;

        fixture.winner = entry["winner"] ? std::optional(entry["winner"].toInt()) : std::nullopt;
        fixture.result = entry["result"] ? std::optional(entry["result"].toInt()) : std::nullopt;
        fixture.winnerName = entry["winnerName"].text();
        fixture.loserName = entry["loserName"].text();
        for (const char* key : {"winner", "result", "winnerName", "loserName"})
            fixture.otherKeys.remove(key);
        return fixture;
    }

    void checkFixture(Stage stage, int index, int absentGuests)
    {
        const StageRecords& records = m_records.stages[stage];
        const FixtureRecord& fixture = records.fixtures[index];
        const std::string name = matchKey(index) + " of \"" + m_format.stages[stage].matchList + '"';
        // Before the choice, eight of the DOD's ten teams are seated, so ids 9 and 10 are let
        // through although no record has them yet.
        const auto takesPart = [&](int id) {
            const int seated = static_cast<int>(records.teams.size());
            return records.team(id) || (id > seated && id <= seated + absentGuests);
        };
        expect(takesPart(fixture.id1) && takesPart(fixture.id2) && fixture.id1 != fixture.id2,
               name + " is not between two of its teams");
        if (stage == kGroupStage)
            return;

        // `championName()` follows the final's winner to its team without a check of its own, and
        // relies on this one.
        expect(index >= records.played || (fixture.winner && fixture.involves(*fixture.winner)),
               name + " has no winner");
        const auto sharesTeam = [&](const FixtureRecord& other) {
            return other.involves(fixture.id1) || other.involves(fixture.id2);
        };
        // The one that is counted is the fixture itself. The list holds only the fixtures read so
        // far, so of two semi-finals 1-4 and 4-2 the first passes with a count of 1, and the
        // second fails with 2.
        expect(std::ranges::count_if(records.fixtures, sharesTeam) == 1, name + " has a team that plays twice");
    }

    const TournamentFormat& m_format;
    const TournamentDocuments& m_documents;
    TournamentRecords m_records;
    std::string m_flaw;
};

} // namespace

Value writeTeam(const TeamRecord& team)
{
    Value entry = Value::dictionary({{"Name", team.name}, {"id", team.id}, {"lastWon", team.lastWon}});
    for (const auto& [key, count] : kTeamCounts)
        entry.set(key, team.*count);
    return entry;
}

namespace {

Value writeFixture(const FixtureRecord& fixture)
{
    Value entry = Value::dictionary(fixture.otherKeys.entries());
    entry.set("id1", fixture.id1);
    entry.set("id2", fixture.id2);
    if (fixture.winner)
        entry.set("winner", *fixture.winner);
    if (fixture.isDraw || fixture.holdsIsDraw)
        entry.set("isDraw", fixture.isDraw);
    if (fixture.result)
        entry.set("result", *fixture.result);
    if (!fixture.winnerName.empty()) {
        entry.set("winnerName", fixture.winnerName);
        entry.set("loserName", fixture.loserName);
    }
    return entry;
}

void writeTeamLists(const Value& document, const StageFormat& format, const StageRecords& stage)
{
    for (const char* key : format.lists())
        document.set(key, Value::dictionary());

    // The places of a stage that is not drawn yet are kept by nameless records.
    const std::vector<TeamRecord> teams =
        stage.teams.empty() ? std::vector<TeamRecord>(format.teamsInList) : stage.teams;
    // A team's place in the stage gives both its list and its key: with seven to a pool, place 9
    // is in list 9 / 7 = 1, the second, and 9 % 7 = 2 makes it "Team3".
    for (int place = 0; place < std::ssize(teams); ++place) {
        const Value& list = document[format.teamLists[place / format.teamsInList]];
        list.set(teamKey(place % format.teamsInList), writeTeam(teams[place]));
    }
}

void writeMatchList(const Value& document, const StageFormat& format, const StageRecords& stage)
{
    const Value list = Value::dictionary();
    for (int index = 0; index < std::ssize(stage.fixtures); ++index)
        list.set(matchKey(index), writeFixture(stage.fixtures[index]));
    document.set(format.matchList, list);
    document.set(format.counter, stage.played);
    if (format.ticker)
        document.set(format.ticker, stage.ticker);
}

} // namespace

// The records keep a pointer to `format`, which therefore has to outlive them.
ReadTournament readTournament(const TournamentFormat& format, const TournamentDocuments& documents)
{
    return Reader(format, documents).read();
}

TournamentDocuments writeTournament(const TournamentRecords& records)
{
    const TournamentFormat& format = *records.format;
    TournamentDocuments documents{Value::dictionary(), Value::dictionary()};
    for (const Stage stage : kStages) {
        writeTeamLists(documents.teams, format.stages[stage], records.stages[stage]);
        writeMatchList(documents.matches, format.stages[stage], records.stages[stage]);
    }

    documents.teams.set(kUserTeam, records.userTeam);
    // `userPool()` answers "A" for a team that it cannot find, so the pool is written empty until
    // a team is chosen.
    if (format.isLeague())
        documents.matches.set(kUserMatchesPlayed, records.userMatchesPlayed);
    else
        documents.teams.set(kUserPool, records.userTeam.empty() ? "" : records.userPool());
    return documents;
}

} // namespace doraven
