#pragma once

#include "common/Build.h"

namespace contentgen {

/// Writes the sprite sheets of everyone on the field, and BodyPartsData.plist.
void buildPlayers(const Build& build);

/// Writes pages to judge the players by into the work folder: each animation as a strip, put together from the sheets
/// that `buildPlayers` wrote, everyone on the field, and all the portraits.
void buildPlayerContactSheets(const Build& build);

} // namespace contentgen
