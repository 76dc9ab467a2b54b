#pragma once

#include "players/Figure.h"
#include "players/Raster.h"

namespace contentgen::players {

/// A pinhole camera over a grid of samples.
struct View {
    Frame toEye;      ///< Takes a figure's points to the camera's space: x right, y up, z away.
    glm::vec2 focal;  ///< In samples. A negative x mirrors the picture.
    glm::vec2 centre; ///< The sample that lies straight ahead.
    float outline;    ///< The width of the dark line round each shape, in the figure's metres.

    /// The place on the grid, and the depth, of a point in the camera's space.
    glm::vec3 project(glm::vec3 point) const
    {
        return {centre + focal * glm::vec2(point.x, -point.y) / point.z, point.z};
    }
};

struct Sample {
    glm::u8vec3 colour{}; ///< Lit, but without the kit's colour.
    Part part = Part::Nothing;
};

struct Samples {
    Box box;
    std::vector<Sample> cells; ///< Row by row from the top.
};

struct Extent {
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};

    void include(glm::vec2 point);
    /// The smallest box around it whose sides lie on multiples of `unit`.
    Box box(int unit) const;
};

/// What the figure and its outline cover of the view's grid.
Extent extentOf(const Figure& figure, const View& view);

/// Toon-shades the figure, with its outline and the shadows it casts on itself.
Samples render(const Figure& figure, const View& view, Box box);

} // namespace contentgen::players
