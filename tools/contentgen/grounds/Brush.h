#pragma once

#include "common/Build.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace contentgen {
class Canvas;
}

namespace contentgen::grounds {

/// In points of the 480x320 design, y up.
using Point = glm::vec2;
using Outline = std::vector<Point>;
using Colour = glm::vec3;

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{1, 1, 1};

struct Ink {
    Ink(Colour inkColour, float inkOpacity = 1) : colour(inkColour), opacity(inkOpacity) {}

    Colour colour;
    float opacity;
};

/// Ink that changes evenly along the line between two points.
struct Fade {
    Point from;
    Point to;
    std::vector<Ink> inks;
};

Outline rectangle(Point corner, Point opposite);

/// The points of a curve as its parameter runs from 0 to 1.
Outline trace(int steps, const std::function<Point(float)>& curve);

/// The area between two lines that run the same way.
Outline between(Outline line, const Outline& other);

/// Paints on a canvas in design points, whatever its size in pixels.
class Brush {
public:
    /// `centre` is the design point in the middle of the canvas.
    Brush(Canvas& canvas, Point centre, float pixelsPerPoint);
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush();

    float pixelsPerPoint() const { return m_scale; }

    void fill(const Outline& outline, Ink ink);
    void fill(const Outline& outline, const Fade& fade);
    void stroke(const Outline& line, float width, Ink ink);
    void disc(Point centre, float radius, Ink ink);
    /// A blot that fades to nothing at its rim.
    void smudge(Point centre, glm::vec2 radii, Ink ink);
    /// A smudge of light, which only ever brightens.
    void glow(Point centre, glm::vec2 radii, Ink ink);

    /// Letters a line of text on any surface. `place` maps a point of the text, in capital heights from its middle.
    void letter(const std::string& text, const std::function<Point(glm::vec2)>& place, Ink ink);

    /// Draws an SVG file fitted to a box.
    void draw(const Path& file, Point centre, glm::vec2 size);

    /// Lays the ink that `shader` gives over every pixel between two heights.
    void shade(float bottom, float top, const std::function<Ink(Point)>& shader);

private:
    void follow(const Outline& outline);
    void dip(Ink ink);

    Canvas& m_canvas;
    Point m_topLeft;
    float m_scale;
};

} // namespace contentgen::grounds
