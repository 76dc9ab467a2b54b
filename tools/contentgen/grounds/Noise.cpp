/*
 * Gives repeatable noise from hashed whole-number grid points, with no stored state: smooth noise,
 * a sum of finer layers of it, and the distance to the seams of an irregular cell pattern.
 */
#include "grounds/Noise.h"

#include "common/Dice.h"

#include <cmath>

namespace contentgen::grounds {
namespace {

float latticeValue(int x, int y)
{
    const uint32_t bits = scramble(static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u);
    // The top 24 bits fit a float exactly and give values from -1 to just below 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float ease(float t)
{
    return t * t * (3 - 2 * t);
}

} // namespace

float noise(glm::vec2 at)
{
    // Floor, unlike a plain cast, takes -0.3 to -1, so cells stay even across zero.
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    const float across = ease(at.x - x);
    return glm::mix(glm::mix(latticeValue(x, y), latticeValue(x + 1, y), across),
                    glm::mix(latticeValue(x, y + 1), latticeValue(x + 1, y + 1), across), ease(at.y - y));
}

float fractalNoise(glm::vec2 at, int octaves)
{
    float sum = 0;
    for (float weight = 0.6f; octaves > 0; --octaves, weight /= 2) {
        sum += weight * noise(at);
        // Each layer is turned against the last, which hides the lattice.
        at = {1.6f * at.x + 1.2f * at.y + 7, 1.6f * at.y - 1.2f * at.x + 3};
    }
    return sum;
}

float seamDistance(glm::vec2 at)
{
    const glm::ivec2 home(glm::floor(at));
    float nearest = 9;
    float second = 9;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const glm::vec2 cell(x + 0.5f + 0.4f * latticeValue(x, y), y + 0.5f + 0.4f * latticeValue(y + 91, x));
            const float distance = glm::distance(at, cell);
            // Must come before `nearest` changes: with 0.5 and 0.8 held, a distance of 0.3 makes
            // them 0.3 and 0.5.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return second - nearest;
}

} // namespace contentgen::grounds
