#pragma once

#include "ball/Flight.h"
#include "common/Build.h"

#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

/// What becomes of a delivery that the bat does not meet.
enum class Miss { Passes, Bowled, HitsPad, LegBefore };

/// The batsman's answer to a tap on one side.
struct Answer {
    enum class Kind { Misses, Scores, LegBefore };

    std::string animation;
    Kind kind;
};

struct Delivery {
    std::string code;
    std::string name;      ///< What a cricketer would call it.
    std::string_view pace; ///< "fast", "medium" or "spin".
    Flight flight;         ///< From the bowler's hand until it has left the view.
    glm::vec3 bounce;
    int batFrame;
    int stumpsFrame;
    Answer right, left;
    Miss miss;
};

/// Computes every delivery of content/ball/deliveries.json.
std::vector<Delivery> loadDeliveries(const Build& build);

/// The codes that the two-player picker offers, each of which needs a picture.
std::vector<std::string> pickerCodes(const Build& build);

} // namespace contentgen
