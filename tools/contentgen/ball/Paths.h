#pragma once

#include "ball/Deliveries.h"
#include "ball/Shots.h"

#include <json/value.h>

#include <optional>

namespace contentgen {

/// A picture on the screen: its centre and its width, in design points.
struct Spot {
    glm::vec2 centre;
    float width;
};

/// How a ball at the field point `ball` is drawn, and how its shadow is wherever that can be seen.
Spot ballSpot(glm::vec3 ball);
std::optional<Spot> shadowSpot(glm::vec3 ball);

/// GameData.plist's "BallAnimations".
Json::Value ballAnimations(const std::vector<Delivery>& deliveries, const std::vector<Shot>& shots);

/// GameData.plist's "BattingActions".
Json::Value battingActions(const std::vector<Delivery>& deliveries);

} // namespace contentgen
