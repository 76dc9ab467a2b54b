#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace contentgen::players {

/// A rectangle of a grid whose y runs down.
struct Box {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool contains(glm::ivec2 cell) const
    {
        const glm::ivec2 inside = cell - corner;
        return inside.x >= 0 && inside.y >= 0 && inside.x < size.x && inside.y < size.y;
    }
};

/// A triangle's corners as x and y on a grid, and a depth.
using Corners = std::array<glm::vec3, 3>;

/// How much each corner counts at `point`.
glm::vec3 weightsAt(const Corners& corners, glm::vec2 point);

/// A depth buffer that remembers which triangle is nearest in each cell.
class Raster {
public:
    static constexpr int kNoTriangle = -1;

    struct Cell {
        float depth = 1e9f;
        int triangle = kNoTriangle;
    };

    explicit Raster(Box box);

    void draw(const Corners& corners, int triangle);

    /// Cells beyond the box are empty.
    Cell at(glm::ivec2 cell) const
    {
        if (!m_box.contains(cell))
            return {};
        const glm::ivec2 inside = cell - m_box.corner;
        return m_cells[static_cast<size_t>(inside.y) * m_box.size.x + inside.x];
    }

private:
    Box m_box;
    std::vector<Cell> m_cells;
};

} // namespace contentgen::players
