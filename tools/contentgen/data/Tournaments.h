#pragma once

#include "data/Squads.h"

namespace contentgen {

/// Writes the teams document and the matches document with which each of the three tournaments starts.
void writeTournamentDefaults(const Build& build, const Competitions& competitions);

} // namespace contentgen
