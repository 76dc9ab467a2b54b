/*
 * Builds the starting documents of three tournaments, a pair for each: teams with empty records,
 * and matches with the group stage already paired. The two documents of a pair refer to each other
 * by id alone, so both sides number the teams in the same way, by position from 1 in the
 * competition's list. IPL and DOD share the league functions, while the World Cup has its own with
 * two pools. Knock-out stages are filled with placeholders of id 0.
 */
#include "data/Tournaments.h"

#include "common/Documents.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace contentgen {
namespace {

/// The places of the DOD league that are taken before the player has chosen a side, and all of them.
constexpr size_t kDodSeededSides = 8;
constexpr size_t kDodLeagueSides = 10;

using Pairing = std::pair<int, int>;

/// Every pairing of `ids` once, round after round, by turning all but the first around a table.
std::vector<Pairing> roundRobin(std::vector<int> ids)
{
    // Real ids start at 1, so 0 is free to mark the empty seat. It goes in front, the one place
    // that the rotation never moves, so it can only turn up as `near` and `far` needs no test.
    constexpr int kBye = 0;
    if (ids.size() % 2 != 0)
        ids.insert(ids.begin(), kBye);

    std::vector<Pairing> pairings;
    // For 1, 2, 3 the table is 0, 1, 2, 3. Round 0 pairs 1-2, the table turns to 0, 3, 1, 2, and
    // round 1 meets 3 with 1, stored as 1-3 because odd rounds swap the two. Round 2 gives 2-3.
    for (size_t round = 0; round + 1 < ids.size(); ++round) {
        for (size_t seat = 0; seat < ids.size() / 2; ++seat) {
            const int near = ids[seat];
            const int far = ids[ids.size() - 1 - seat];
            if (near != kBye)
                pairings.push_back(round % 2 == 0 ? Pairing{near, far} : Pairing{far, near});
        }
        std::rotate(ids.begin() + 1, ids.end() - 1, ids.end());
    }
    return pairings;
}

/// Adds `entry` to `list` under the next of the keys "Team1", "Team2"... or "Match1", "Match2"...
Json::Value& appendNumbered(Json::Value& list, const std::string& stem, const Json::Value& entry)
{
    // The number comes from the current size, so `list` must hold nothing but such entries.
    // JsonCpp sorts members by key, which puts "Team10" before "Team2": the number carries the
    // order, not the position. The returned reference is to the stored copy, so a caller can add
    // fields to it.
    return list[stem + std::to_string(list.size() + 1)] = entry;
}

void setToZero(Json::Value& record, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        record[key] = "0";
}

Json::Value teamRecord(const std::string& name, int id)
{
    Json::Value record;
    record["Name"] = name;
    record["id"] = std::to_string(id);
    setToZero(record, {"played", "won", "lost", "tie", "points", "lastWon"});
    return record;
}

Json::Value fixture(Pairing pairing)
{
    Json::Value record;
    record["id1"] = std::to_string(pairing.first);
    record["id2"] = std::to_string(pairing.second);
    return record;
}

/// A knock-out stage's places, nameless until its draw.
Json::Value undrawnTeams(int count)
{
    Json::Value list;
    for (int i = 0; i < count; ++i)
        appendNumbered(list, "Team", teamRecord("", 0));
    return list;
}

Json::Value undrawnMatches(int count)
{
    Json::Value list;
    for (int i = 0; i < count; ++i)
        appendNumbered(list, "Match", fixture({0, 0}));
    return list;
}

// Ids count up from 1 in list order, matching the ids that leagueMatches generates.
Json::Value leagueTeams(std::span<const Side> sides)
{
    Json::Value document;
    int id = 0;
    for (const Side& side : sides)
        appendNumbered(document["GroupTeams"], "Team", teamRecord(side.name, ++id));
    document["SemiFinalTeams"] = undrawnTeams(4);
    document["PreliminaryFinalTeams"] = undrawnTeams(2);
    document["FinalTeams"] = undrawnTeams(2);
    document["UserTeam"] = "";
    return document;
}

// Nine sides give 9 rounds of 4 matches, 36 in all, as one side rests each round; ten sides give 9
// rounds of 5, or 45.
Json::Value leagueMatches(size_t sideCount)
{
    std::vector<int> ids(sideCount);
    std::iota(ids.begin(), ids.end(), 1);

    Json::Value document;
    setToZero(document, {"MatchesPlayed", "UserMatchesPlayed", "SFPlayed", "PFPlayed", "FinalPlayed"});
    for (const Pairing& pairing : roundRobin(ids))
        appendNumbered(document["GroupMatches"], "Match", fixture(pairing));
    document["SemiFinalMatches"] = undrawnMatches(2);
    document["PreliminaryFinalMatch"] = undrawnMatches(1);
    document["FinalMatch"] = undrawnMatches(1);
    return document;
}

struct Pool {
    std::string letter;
    std::vector<int> ids;
};

/// Deals the seeds in the order A, B, B, A, which makes the pools equally strong.
std::array<Pool, 2> drawPools(size_t sideCount)
{
    std::array<Pool, 2> pools = {{{"A", {}}, {"B", {}}}};
    // seed / 2 % 2 gives 0, 1, 1, 0 for seeds 1 to 4. Fourteen sides put 1, 4, 5, 8, 9, 12, 13 in
    // A and the other seven in B. Teams and matches both use this deal, so their pools agree.
    for (size_t seed = 1; seed <= sideCount; ++seed)
        pools[seed / 2 % 2].ids.push_back(static_cast<int>(seed));
    return pools;
}

Json::Value worldCupTeams(const std::vector<Side>& seeds)
{
    Json::Value document;
    for (const Pool& pool : drawPools(seeds.size())) {
        // The id stays the seed in the whole field, not the place in the pool: "Team2" of pool A
        // has id 4.
        for (const int id : pool.ids)
            appendNumbered(document["Pool" + pool.letter], "Team", teamRecord(seeds[id - 1].name, id));
    }
    document["QuarterFinalsTeams"] = undrawnTeams(8);
    document["SemiFinalsTeams"] = undrawnTeams(4);
    document["FinalTeams"] = undrawnTeams(2);
    document["UserPool"] = "";
    document["UserTeam"] = "";
    return document;
}

Json::Value worldCupMatches(size_t sideCount)
{
    Json::Value document;
    setToZero(document, {"MatchesPlayed", "QFPlayed", "SFPlayed", "FinalPlayed"});
    for (const char* ticker : {"Ticker", "TickerQF", "TickerSF"})
        document[ticker] = "";

    const std::array<Pool, 2> pools = drawPools(sideCount);
    const std::array pairings = {roundRobin(pools[0].ids), roundRobin(pools[1].ids)};
    // Matches alternate between the pools: Match1 is 1 against 12 in A, Match2 is 2 against 11 in
    // B. The count of pool A serves for both, so the pools must be equal in size, which holds for
    // an even number of sides.
    for (size_t match = 0; match < pairings[0].size(); ++match) {
        for (size_t pool = 0; pool < pools.size(); ++pool)
            appendNumbered(document["PoolMatches"], "Match", fixture(pairings[pool][match]))["pool"] =
                pools[pool].letter;
    }
    document["QuarterFinals"] = undrawnMatches(4);
    document["SemiFinals"] = undrawnMatches(2);
    document["Final"] = undrawnMatches(1);
    // The World Cup's records say from the start that they are no draw, and keep "isDraw" once decided.
    for (const char* list : {"PoolMatches", "QuarterFinals", "SemiFinals", "Final"}) {
        for (Json::Value& match : document[list])
            match["isDraw"] = "0";
    }
    return document;
}

} // namespace

void writeTournamentDefaults(const Build& build, const Competitions& competitions)
{
    const Path& folder = build.resources;
    writeJson(folder / "IPLTeamsData.json", leagueTeams(competitions.ipl));
    writeJson(folder / "IPLMatches.json", leagueMatches(competitions.ipl.size()));
    // Only ids 1 to 8 have a team record here, but the fixtures below already use ids up to 10.
    // first() needs at least eight sides in the list.
    writeJson(folder / "DODTeamsData.json", leagueTeams(std::span(competitions.dod).first(kDodSeededSides)));
    writeJson(folder / "DODMatches.json", leagueMatches(kDodLeagueSides));
    writeJson(folder / "WorldCupTeamsData.json", worldCupTeams(competitions.worldCup));
    writeJson(folder / "WorldCupMatches.json", worldCupMatches(competitions.worldCup.size()));
}

} // namespace contentgen
