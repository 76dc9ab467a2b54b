/*
 * Draws shapes, gradients, lettering and SVG files on a Canvas in design points, with y pointing
 * up. The constructor installs that coordinate system in the Cairo context and the destructor
 * takes it away again. Most methods lay a path with follow(), choose a colour with dip(), and then
 * fill or stroke, which also empties the path for the next call. shade() goes round Cairo and
 * blends straight into the pixels, so it converts between points and pixels itself.
 */
#include "grounds/Brush.h"

#include "common/Canvas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace contentgen::grounds {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using Shape = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

void addStop(const Pattern& pattern, double offset, Ink ink)
{
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, ink.colour.r, ink.colour.g, ink.colour.b, ink.opacity);
}

/// The contours of a text, in capital heights from its middle.
std::vector<Outline> contoursOf(const std::string& text)
{
    // The canvas is only there to measure and trace, so one pixel is enough. The font size cancels
    // out, since each coordinate is divided by the height of a capital H.
    const Canvas scratch(1, 1);
    cairo_t* cairo = scratch.context();
    cairo_select_font_face(cairo, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, 100);
    cairo_text_extents_t capital;
    cairo_text_extents_t line;
    cairo_text_extents(cairo, "H", &capital);
    cairo_text_extents(cairo, text.c_str(), &line);
    // Centres the text's ink horizontally, but vertically goes by the H: after the division and
    // the flip of y, the baseline lies at -0.5 and the top of a capital at 0.5, whatever letters
    // the text has.
    cairo_move_to(cairo, -line.x_bearing - line.width / 2, capital.height / 2);
    cairo_text_path(cairo, text.c_str());

    // The flat copy has short lines in place of curves, so letter() can bend the text by moving
    // single points. Each element is a header followed by its point; a close has no point and is
    // skipped, because filling closes contours anyway.
    const Shape shape(cairo_copy_path_flat(cairo), cairo_path_destroy);
    std::vector<Outline> contours;
    for (int i = 0; i < shape->num_data; i += shape->data[i].header.length) {
        const cairo_path_data_type_t type = shape->data[i].header.type;
        if (type == CAIRO_PATH_MOVE_TO)
            contours.emplace_back();
        if (type != CAIRO_PATH_CLOSE_PATH) {
            const auto& point = shape->data[i + 1].point;
            contours.back().emplace_back(point.x / capital.height, -point.y / capital.height);
        }
    }
    return contours;
}

uint32_t layOver(uint32_t pixel, Ink ink)
{
    // Opacity above 1 would push a channel past 255 and into its neighbour's bits. At opacity 0.2,
    // a channel of 100 under full colour becomes 100 + 155 * 0.2 = 131. The top byte is alpha and
    // moves towards 255 in the same way.
    const float opacity = std::min(ink.opacity, 1.0f);
    const auto channel = [&](int shift, float value) {
        const auto below = static_cast<float>((pixel >> shift) & 0xFF);
        return static_cast<uint32_t>(std::lrint(below + (std::clamp(value, 0.0f, 1.0f) * 255 - below) * opacity))
               << shift;
    };
    return channel(24, 1) | channel(16, ink.colour.r) | channel(8, ink.colour.g) | channel(0, ink.colour.b);
}

} // namespace

Outline rectangle(Point corner, Point opposite)
{
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

// Yields steps + 1 points with both ends included, so 4 steps sample 0, 0.25, 0.5, 0.75 and 1.
// `steps` must be at least 1, or the division has no valid result.
Outline trace(int steps, const std::function<Point(float)>& curve)
{
    Outline line;
    for (int step = 0; step <= steps; ++step)
        line.push_back(curve(static_cast<float>(step) / steps));
    return line;
}

// The second line is added backwards, so the outline runs out along one and back along the other.
// Both must be given in the same direction, or the edges cross.
Outline between(Outline line, const Outline& other)
{
    line.insert(line.end(), other.rbegin(), other.rend());
    return line;
}

// With 1140 by 640 pixels, 2 pixels per point and centre (240, 160), the top left is (-45, 320).
// The negative y scale turns the axis upwards. Cairo's saved states form a stack, so brushes on
// one canvas must end in the reverse order of their creation.
Brush::Brush(Canvas& canvas, Point centre, float pixelsPerPoint)
    : m_canvas(canvas), m_topLeft(centre + Point(-canvas.width(), canvas.height()) / (2 * pixelsPerPoint)),
      m_scale(pixelsPerPoint)
{
    cairo_t* cairo = canvas.context();
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_scale(cairo, m_scale, -m_scale);
    cairo_translate(cairo, -m_topLeft.x, -m_topLeft.y);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

Brush::~Brush()
{
    cairo_restore(m_canvas.context());
}

void Brush::fill(const Outline& outline, Ink ink)
{
    follow(outline);
    dip(ink);
    cairo_fill(m_canvas.context());
}

void Brush::fill(const Outline& outline, const Fade& fade)
{
    const Pattern pattern(cairo_pattern_create_linear(fade.from.x, fade.from.y, fade.to.x, fade.to.y),
                          cairo_pattern_destroy);
    // Inks are spread evenly: three lie at 0, 0.5 and 1. The maximum keeps a single ink from
    // dividing by zero.
    for (size_t i = 0; i < fade.inks.size(); ++i)
        addStop(pattern, i / std::max(1.0, fade.inks.size() - 1.0), fade.inks[i]);
    follow(outline);
    cairo_set_source(m_canvas.context(), pattern.get());
    cairo_fill(m_canvas.context());
}

void Brush::stroke(const Outline& line, float width, Ink ink)
{
    follow(line);
    dip(ink);
    cairo_set_line_width(m_canvas.context(), width);
    cairo_stroke(m_canvas.context());
}

void Brush::disc(Point centre, float radius, Ink ink)
{
    // cairo_arc would draw a line from a current point, but there is none, as the fill or stroke
    // before has cleared the path.
    cairo_arc(m_canvas.context(), centre.x, centre.y, radius, 0, kFullTurn);
    dip(ink);
    cairo_fill(m_canvas.context());
}

void Brush::smudge(Point centre, glm::vec2 radii, Ink ink)
{
    // The opacity follows (1 - t)²(1 + t): full at the centre, 0.375 halfway, 0 at the rim. Beyond
    // the rim the last stop carries on, so the square's corners stay untouched.
    constexpr int kStops = 10;
    const Pattern pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), cairo_pattern_destroy);
    for (int stop = 0; stop <= kStops; ++stop) {
        const float out = static_cast<float>(stop) / kStops;
        addStop(pattern, out, {ink.colour, ink.opacity * (1 - out) * (1 - out) * (1 + out)});
    }
    cairo_t* cairo = m_canvas.context();
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    // Scaling turns the unit circle into an ellipse and must precede cairo_set_source, which ties
    // the pattern to the current coordinates. Neither radius may be zero, since Cairo rejects a
    // matrix that it cannot invert.
    cairo_scale(cairo, radii.x, radii.y);
    cairo_set_source(cairo, pattern.get());
    cairo_rectangle(cairo, -1, -1, 2, 2);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void Brush::glow(Point centre, glm::vec2 radii, Ink ink)
{
    // Screen blending only lightens what is below. Afterwards the operator is set to OVER, not to
    // whatever it was before.
    cairo_set_operator(m_canvas.context(), CAIRO_OPERATOR_SCREEN);
    smudge(centre, radii, ink);
    cairo_set_operator(m_canvas.context(), CAIRO_OPERATOR_OVER);
}

void Brush::letter(const std::string& text, const std::function<Point(glm::vec2)>& place, Ink ink)
{
    // All contours join one path before the single fill, which keeps the hole in an O open; filled
    // one by one, the inner contour would be painted too.
    for (Outline& contour : contoursOf(text)) {
        std::ranges::transform(contour, contour.begin(), place);
        follow(contour);
    }
    dip(ink);
    cairo_fill(m_canvas.context());
}

void Brush::draw(const Path& file, Point centre, glm::vec2 size)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    if (drawing) {
        cairo_t* cairo = m_canvas.context();
        // SVG has y pointing down, so the axis is flipped back and the box given in negated y. For
        // centre y 100 and height 40 it starts at -120, which is the upper edge at 120.
        const RsvgRectangle box{centre.x - size.x / 2, -centre.y - size.y / 2, size.x, size.y};
        cairo_save(cairo);
        cairo_scale(cairo, 1, -1);
        rsvg_handle_render_document(drawing.get(), cairo, &box, &error);
        cairo_restore(cairo);
    }
    // A failed load and a failed rendering both leave `error` set and end here, after the context
    // has been restored.
    if (const std::unique_ptr<GError, decltype(&g_error_free)> failure{error, g_error_free})
        throw ContentError(file, failure->message);
}

void Brush::shade(float bottom, float top, const std::function<Ink(Point)>& shader)
{
    const auto rowAt = [&](float y) {
        return std::clamp(static_cast<int>(std::lround((m_topLeft.y - y) * m_scale)), 0, m_canvas.height());
    };
    const int width = m_canvas.width();
    // Cairo must finish pending drawing before the pixels are touched, and be told afterwards that
    // they changed.
    cairo_surface_flush(m_canvas.surface());
    // Rows count downwards, so `top` gives the first row and `bottom` the one after the last.
    // Bands that share an edge therefore neither overlap nor leave a gap. The half added below
    // samples the middle of each pixel.
    for (int y = rowAt(top); y < rowAt(bottom); ++y) {
        uint32_t* row = m_canvas.row(y);
        for (int x = 0; x < width; ++x) {
            const Ink ink = shader({m_topLeft.x + (x + 0.5f) / m_scale, m_topLeft.y - (y + 0.5f) / m_scale});
            if (ink.opacity > 0)
                row[x] = layOver(row[x], ink);
        }
    }
    cairo_surface_mark_dirty(m_canvas.surface());
}

void Brush::follow(const Outline& outline)
{
    // Starting a new sub-path keeps this outline from being joined to the one before; the first
    // cairo_line_to then acts as a move.
    cairo_new_sub_path(m_canvas.context());
    for (const Point& point : outline)
        cairo_line_to(m_canvas.context(), point.x, point.y);
}

void Brush::dip(Ink ink)
{
    cairo_set_source_rgba(m_canvas.context(), ink.colour.r, ink.colour.g, ink.colour.b, ink.opacity);
}

} // namespace contentgen::grounds
