#pragma once

namespace doraven {

/// Converts the tournament saves that earlier releases kept as property lists, and leaves the old files in place. One
/// that is damaged is skipped with a warning. Answers false when a new file could not be written.
bool migrateTournamentSaves();

} // namespace doraven
