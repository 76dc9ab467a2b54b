#pragma once

#include "common/Build.h"

#include <json/value.h>

namespace contentgen {

/// For each delivery of the two-player picker, the parameters of its picture: its "code", the SVG paths "flight",
/// "shadow" and "strip", and the points "bounceX", "bounceY", "ballX" and "ballY". The origin is the foot of the
/// striker's middle stump.
Json::Value deliveryDiagrams(const Build& build);

} // namespace contentgen
