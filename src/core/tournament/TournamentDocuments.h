#pragma once

#include "core/tournament/TournamentRecords.h"

#include <optional>
#include <string>

namespace doraven {

/// A tournament in the form of its two files.
struct TournamentDocuments {
    Value teams;
    Value matches;
};

struct ReadTournament {
    /// When there are records, the tournament can be played from them to its end.
    std::optional<TournamentRecords> records;
    /// Otherwise, what is wrong with the documents.
    std::string flaw;
};

ReadTournament readTournament(const TournamentFormat& format, const TournamentDocuments& documents);
TournamentDocuments writeTournament(const TournamentRecords& records);
/// A team's entry in the teams document.
Value writeTeam(const TeamRecord& team);

} // namespace doraven
