/*
 * Finds the nearest triangle for each cell of a box. `draw` sorts a triangle's corners by height,
 * walks the rows it covers and interpolates depth between its two edges on each row. A cell counts
 * as covered when its middle does, with the start included and the end left out, so neighbours
 * that share an edge neither overlap nor leave a gap. `weightsAt` needs no raster and tells how to
 * blend corner values at a point.
 */
#include "players/Raster.h"

#include <algorithm>

namespace contentgen::players {
namespace {

float twiceArea(glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The first cell whose middle lies at or beyond `coordinate`.
int cellFrom(float coordinate)
{
    // 2.5 gives cell 2, whose middle is at 2.5, and 2.6 gives cell 3. Used as an end, the result
    // is exclusive.
    return static_cast<int>(std::ceil(coordinate - 0.5f));
}

/// Always taken from the upper end, so that two triangles agree exactly on the edge they share.
glm::vec3 crossing(glm::vec3 upper, glm::vec3 lower, float y)
{
    return upper + (lower - upper) * ((y - upper.y) / (lower.y - upper.y));
}

} // namespace

glm::vec3 weightsAt(const Corners& corners, glm::vec2 point)
{
    const auto& [a, b, c] = corners;
    // The tiny addition prevents a division by zero: a triangle shrunk to a point gives each
    // corner a third.
    const glm::vec3 areas =
        glm::abs(glm::vec3(twiceArea(point, b, c), twiceArea(a, point, c), twiceArea(a, b, point))) + 1e-9f;
    return areas / (areas.x + areas.y + areas.z);
}

Raster::Raster(Box box) : m_box(box), m_cells(static_cast<size_t>(box.size.x) * box.size.y) {}

void Raster::draw(const Corners& corners, int triangle)
{
    auto [top, middle, bottom] = corners;
    if (middle.y < top.y)
        std::swap(top, middle);
    if (bottom.y < middle.y)
        std::swap(middle, bottom);
    if (middle.y < top.y)
        std::swap(top, middle);

    const glm::ivec2 end = m_box.corner + m_box.size;
    const int endRow = std::min(cellFrom(bottom.y), end.y);
    for (int row = std::max(cellFrom(top.y), m_box.corner.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        glm::vec3 left = crossing(top, bottom, y);
        // The row's middle lies from the upper end of the chosen edge to short of its lower end,
        // so `crossing` doesn't divide by zero even for a triangle with a flat top or bottom.
        glm::vec3 right = y < middle.y ? crossing(top, middle, y) : crossing(middle, bottom, y);
        if (right.x < left.x)
            std::swap(left, right);
        const int endColumn = std::min(cellFrom(right.x), end.x);
        const float slope = (right.z - left.z) / std::max(right.x - left.x, 1e-6f);
        Cell* cells = &m_cells[static_cast<size_t>(row - m_box.corner.y) * m_box.size.x];
        for (int column = std::max(cellFrom(left.x), m_box.corner.x); column < endColumn; ++column) {
            const float depth = left.z + slope * (static_cast<float>(column) + 0.5f - left.x);
            // At equal depth the triangle drawn first stays.
            if (Cell& cell = cells[column - m_box.corner.x]; depth < cell.depth)
                cell = {depth, triangle};
        }
    }
}

} // namespace contentgen::players
