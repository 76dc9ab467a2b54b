#pragma once

#include "ball/Deliveries.h"

#include <json/value.h>

namespace contentgen {

/// The whole of codes.plist, from content/ball/bowling.json.
Json::Value bowlingCodes(const Build& build, const std::vector<Delivery>& deliveries);

} // namespace contentgen
