#pragma once

#include "core/tournament/TournamentRecords.h"
#include "engine/scene/Node.h"

/// The World Cup's television, and what it shows. All of it stands at its place in the window.
namespace doraven::tv {

/// Answers with the band in which the news runs.
Rect addTelevision(Node& screen);

/// The table of the player's pool: with nothing but the teams until he has played, and then in full.
void showGroupResultsAtStart(Node& screen, const TournamentRecords& records);
void showGroupResults(Node& screen, const TournamentRecords& records);
/// Each of these needs all the matches of its stage played.
void showQFResults(Node& screen, const TournamentRecords& records);
void showSFResults(Node& screen, const TournamentRecords& records);
void showFinalResult(Node& screen, const TournamentRecords& records);

/// The results of one of the first three stages, which run through the band from right to left, over and over.
NodePtr makeTicker(const Rect& band, const TournamentRecords& records, Stage stage);

} // namespace doraven::tv
