#pragma once

#include "core/tournament/TournamentFormat.h"
#include "engine/data/Value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// One team in one stage. A knock-out stage starts from copies, so the counts run on through the tournament.
struct TeamRecord {
    std::string name;
    int id = 0;
    int played = 0;
    int won = 0;
    int lost = 0;
    int tie = 0;
    int points = 0;
    bool lastWon = false;

    bool operator==(const TeamRecord&) const = default;
};

struct FixtureRecord {
    /// Stands in for the winner of a group match that ended level.
    static constexpr int kTied = 100;

    int id1 = 0;
    int id2 = 0;
    /// These are set by play. A tie has no names and no margin.
    std::optional<int> winner;
    std::string winnerName;
    std::string loserName;
    /// The margin, in wickets or in runs.
    std::optional<int> result;
    /// The scores were level. In a knock-out stage there is a winner all the same.
    bool isDraw = false;
    /// The record holds "isDraw" whatever the result: each of the World Cup's does from the start, and any record from
    /// its first level result on.
    bool holdsIsDraw = false;
    /// The rest of the document's entry, such as its "pool", which is carried along.
    Value otherKeys;

    void setDraw(bool isLevel)
    {
        isDraw = isLevel;
        holdsIsDraw = holdsIsDraw || isLevel;
    }
    bool involves(int id) const { return id == id1 || id == id2; }
    /// Of a match that has a winner.
    int loser() const { return winner == id1 ? id2 : id1; }
    bool operator==(const FixtureRecord&) const = default;
};

struct StageRecords {
    /// Pool after pool. A stage that is not drawn yet has none.
    std::vector<TeamRecord> teams;
    /// In playing order; the first `played` of them have their results.
    std::vector<FixtureRecord> fixtures;
    int played = 0;
    /// The World Cup's news, newest first.
    std::string ticker;

    /// Null for a team that is not in this stage.
    const TeamRecord* team(int id) const;
    TeamRecord* team(int id);
    const TeamRecord* teamNamed(std::string_view name) const;
    bool operator==(const StageRecords&) const = default;
};

/// The whole state of one tournament, as a plain value.
struct TournamentRecords {
    const TournamentFormat* format = nullptr;
    std::array<StageRecords, kStages.size()> stages{};
    /// Empty until the player has chosen a team.
    std::string userTeam{};
    int userMatchesPlayed = 0;

    /// The first stage that has a match left.
    Stage stage() const;
    bool isOver() const { return stage() == kTournamentOver; }
    /// Null once the tournament is over.
    const FixtureRecord* nextFixture() const;

    /// The last stage that the player's team has reached, and its record there, which is null before he has chosen.
    Stage userStage() const;
    const TeamRecord* userRecord() const;
    /// Null unless the player's team plays the next fixture.
    const TeamRecord* opponent() const;

    /// The index of the player's pool, and its letter, "A" or "B". A league is one pool.
    int searchUserPool() const;
    const char* userPool() const { return searchUserPool() == 0 ? "A" : "B"; }
    /// The table of a pool: by points, then the player's team first, then by id.
    std::vector<TeamRecord> standings(int pool) const;
    std::vector<TeamRecord> standings() const { return standings(searchUserPool()); }

    /// Empty until the final is played.
    std::string championName() const;
    bool userWon() const { return isOver() && championName() == userTeam; }
    /// The tournament is over, and the player's ended in this stage: either way, or without the trophy.
    bool userEndedIn(Stage lastStage) const { return isOver() && userStage() == lastStage; }
    bool userLostIn(Stage lastStage) const { return userEndedIn(lastStage) && !userWon(); }
    /// The player's team has as many wins as a champion who has won every match.
    bool userIsUndefeated() const;
    bool finalWasTied() const { return isOver() && stages[kFinal].fixtures.front().isDraw; }

    bool operator==(const TournamentRecords&) const = default;
};

} // namespace doraven
