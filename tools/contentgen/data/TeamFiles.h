#pragma once

#include "data/Squads.h"

#include <json/value.h>

namespace contentgen {

/// Writes level1.json, ipl.json and dod.json.
void writeTeamFiles(const Build& build, const Competitions& competitions);

/// Every side's kit under the key by which the game looks it up: GameData.plist's "BatColourData".
Json::Value kitTable(const Competitions& competitions);

} // namespace contentgen
