#pragma once

#include "common/Build.h"

namespace contentgen {

/// Writes codes.plist and GameData.plist.
void buildBall(const Build& build);

/// Draws every delivery and shot over the ground, into the work folder's sheets/.
void buildBallSheets(const Build& build);

} // namespace contentgen
