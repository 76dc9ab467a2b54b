#pragma once

#include "common/Build.h"

namespace contentgen {

namespace players {
struct Rig;

/// The sprite sheet, without its extension, that holds a rig's frames in one of `kPictureSets`.
Path spriteSheetOf(const Build& build, const Rig& rig, size_t set);
} // namespace players

/// Writes the sprite sheets of everyone on the field, and BodyPartsData.plist.
void buildPlayers(const Build& build);

/// Writes pages to judge the players by into the work folder: each animation as a strip, put together from the sheets
/// that `buildPlayers` wrote, everyone on the field, and all the portraits.
void buildPlayerContactSheets(const Build& build);

} // namespace contentgen
