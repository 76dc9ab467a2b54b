#pragma once

#include <initializer_list>
#include <string_view>

namespace doraven {

/// The tournament saves that earlier releases kept as property lists, by their names without the extension.
inline constexpr std::string_view kOldWorldCupTeams = "WorldCupTeamsData2";
inline constexpr std::string_view kOldWorldCupMatches = "WorldCupMatches2";
inline constexpr std::string_view kOldIplTeams = "IPLTeamsData2";
inline constexpr std::string_view kOldIplMatches = "IPLMatches2";

/// Converts them to JSON, and leaves the old files in place. One that is damaged is skipped with a warning. Answers
/// false when a new file could not be written.
bool migrateTournamentSaves(std::initializer_list<std::string_view> stems);

} // namespace doraven
