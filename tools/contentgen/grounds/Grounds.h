#pragma once

#include "common/Build.h"

#include <glm/glm.hpp>

#include <string>

namespace contentgen {

class Canvas;

/// Which ground to paint, and how much of it.
struct GroundShot {
    std::string ground = "day"; ///< A file of content/grounds/venues, without ".json".
    int end = 1;                ///< 1 or 2; the academy has only the first.
    bool pitch = true;          ///< With the sight screen, out of doors.
    bool stumps = true;
    /// The design point in the middle of the canvas. A ground reaches from x -45 to 525 and from y 0 to 320.
    glm::vec2 centre{240, 160};
    /// At 1 the ground just covers the canvas.
    float zoom = 1;
};

/// Paints one end of a ground over the whole of a canvas of any size. Several threads may each paint their own.
void paintGround(Canvas& canvas, const Build& build, const GroundShot& shot);

/// Writes the grounds and pitches of every layout profile, and the props that stand on them.
void buildGrounds(const Build& build);

} // namespace contentgen
