#pragma once

#include "common/Build.h"

#include <json/value.h>

namespace contentgen::players {

/// The "BatAnimations" of GameData.plist. Reads content/players and draws nothing.
Json::Value batAnimations(const Path& content);

/// The "OtherAnimations" of GameData.plist: the bowler's, the fielders' and the umpire's.
Json::Value otherAnimations(const Path& content);

} // namespace contentgen::players
