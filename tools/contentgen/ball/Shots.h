#pragma once

#include "ball/Flight.h"
#include "common/Build.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace contentgen {

/// The path of a ball that has struck the batsman's pad.
inline constexpr char kPadShot[] = "body";

struct Shot {
    std::string name; ///< As the match forms it: the stroke, the runs (-1 for a wicket) and the variant.
    std::string stroke;
    int runs;
    Flight flight;    ///< From the bat.
    Json::Value cues; ///< The keys that tell the match what the fielders do and how the batsman is out.
};

/// Computes every shot of content/ball/shots.json, and `kPadShot`.
std::vector<Shot> loadShots(const Build& build);

} // namespace contentgen
