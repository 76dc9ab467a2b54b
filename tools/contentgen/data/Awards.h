#pragma once

#include "common/Build.h"

#include <json/value.h>

namespace contentgen {

/// GameData.plist's "Rating": the run rates that earn stars.
Json::Value starRatings(const Build& build);

/// GameData.plist's "AchievementData".
Json::Value achievements(const Build& build);

} // namespace contentgen
