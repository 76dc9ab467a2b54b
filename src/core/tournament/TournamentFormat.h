#pragma once

#include "core/GameTypes.h"

#include <array>
#include <span>

namespace doraven {

class GameState;

/// Every tournament has four stages. The two in the middle go by other names in the leagues than in the World Cup.
enum Stage : uint8_t {
    kGroupStage,
    kQuarterFinals,
    kSemiFinals,
    kFinal,
    kTournamentOver,

    /// Qualifier 1 and the Eliminator.
    kPlayOffs = kQuarterFinals,
    /// Qualifier 2.
    kPreliminaryFinal = kSemiFinals,
};
inline constexpr std::array kStages{kGroupStage, kQuarterFinals, kSemiFinals, kFinal};

/// The places of a league's two play-offs among the fixtures of their stage.
inline constexpr int kQualifier1 = 0;
inline constexpr int kEliminator = 1;

/// In the order of their tiles, by which the trophies are stored too.
inline constexpr std::array kIplCities{"Bangalore", "Chennai", "Hyderabad", "Delhi",    "Kolkata",
                                       "Mumbai",    "Pune",    "Punjab",    "Rajasthan"};

/// The size of a stage, and the keys under which the two documents hold it.
struct StageFormat {
    /// One list, or one for each pool.
    std::array<const char*, 2> teamLists;
    int teamsInList;
    const char* matchList;
    int matchCount;
    /// The key of the number of its matches that have been played.
    const char* counter;
    /// Null for a stage without news.
    const char* ticker = nullptr;

    /// The keys of `teamLists` that are in use: as many as the stage has pools.
    std::span<const char* const> lists() const { return {teamLists.data(), teamLists[1] ? 2u : 1u}; }
};

/// All in which the three tournaments' records and files differ.
struct TournamentFormat {
    GameMode mode;
    /// As the analytics events start.
    const char* name;
    /// The files are these with ".json", and their saved copies these with "2.json".
    const char* teamsDocument;
    const char* matchesDocument;
    std::array<StageFormat, kStages.size()> stages;
    /// The last places of the group, which the team choice fills.
    int guestCount = 0;
    /// The highest id that a team may have in the documents.
    int largestId;
    /// The wins of a champion who has won every match.
    int undefeatedWins;
    /// The stored setting and the member of `GameState` that mark the tournament as under way.
    const char* resumeKey;
    bool GameState::*resumeLater;
    /// Takes the team's place among the choices; null where no trophies are kept.
    const char* trophyKey = nullptr;

    /// The IPL and the DOD, as against the World Cup.
    bool isLeague() const { return mode != kModeWorldCup; }
};

extern const TournamentFormat kWorldCupFormat;
extern const TournamentFormat kIplFormat;
extern const TournamentFormat kDodFormat;

} // namespace doraven
