#pragma once

#include <glm/glm.hpp>

namespace contentgen::grounds {

/// Smooth noise from -1 to 1 with features about one unit apart.
float noise(glm::vec2 at);

/// Layers of ever finer and fainter noise, roughly from -1 to 1.
float fractalNoise(glm::vec2 at, int octaves);

/// How far `at` lies from the nearest seam of a crazed pattern with cells about one unit across.
float seamDistance(glm::vec2 at);

} // namespace contentgen::grounds
