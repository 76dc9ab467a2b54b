#pragma once

#include "common/Build.h"

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace contentgen::players {

/// The played frame of every stroke on which the bat meets the ball.
inline constexpr int kContactFrame = 11;

struct FieldingMark {
    int length;      ///< In played frames.
    int closes;      ///< The played frame, from 1, on which the hands reach the ball.
    glm::vec2 hands; ///< From the fielder's position, in design points.
};

/// Where the players meet the ball, as players/marks.json gives it. Points are field points.
struct Marks {
    static Marks load(const Path& content);

    std::map<std::string, glm::vec3> strokes;
    std::map<std::string, glm::vec3> evasions;
    glm::vec3 body;
    glm::vec3 release;
    std::map<std::string, FieldingMark> fielding;
};

} // namespace contentgen::players
