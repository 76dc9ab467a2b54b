/*
 * Turns a caption into SVG path data. `outlineOf` splits the text into lines, and `shape` lays
 * each one out with Pango at one large size and takes its outline and extents from Cairo. The
 * widest line then decides a scale that all lines share, so they keep the same letter size.
 * `pathData` finally writes the points, moved to their place in the picture.
 */
#include "pictures/Lettering.h"

#include "pictures/Expression.h"

#include <glm/glm.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace contentgen {
namespace {

/// Letters are shaped this large and scaled down, so that no rounding to pixels shows in their spacing.
constexpr double kShapingSize = 256;
// The smallest ratio of width scale to height scale; beyond it the height shrinks too.
constexpr double kMostCondensed = 0.88;

template <typename Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;
using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// One line at the shaping size, with its baseline at y 0.
struct Line {
    // A copy that does not depend on the drawing context, so it outlives the pen and surface that
    // `shape` made it with.
    std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path{nullptr, cairo_path_destroy};
    double left = 0;
    double top = 0;
    double right = 0;
};

// Pango quietly substitutes another font for a missing one, so the family is looked up by name
// first.
void checkInstalled(PangoContext* context, const PangoFontDescription* wanted)
{
    const char* family = pango_font_description_get_family(wanted);
    if (!family || !pango_font_map_get_family(pango_context_get_font_map(context), family))
        throw std::invalid_argument(std::string("the font \"") + (family ? family : "") + "\" is not installed");
}

Line shape(const std::string& text, const Caption& caption)
{
    // Cairo leaves out letters that fall outside a surface, and a recording one has no outside.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const Owned<PangoLayout> layout(pango_cairo_create_layout(pen.get()), g_object_unref);
    const FontDescription font(pango_font_description_from_string(caption.font.c_str()), pango_font_description_free);
    checkInstalled(pango_layout_get_context(layout.get()), font.get());
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    PangoAttrList* attributes = pango_attr_list_new();
    // Brings the spacing to the shaping size, in Pango units: 2 points at size 32 become 16 at
    // size 256, times `PANGO_SCALE`. Scaling the line down later undoes this.
    const double spacing = caption.spacing / caption.size * kShapingSize * PANGO_SCALE;
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(spacing)));
    // Without fallback a missing letter becomes an unknown glyph, which the count below detects,
    // instead of coming from another font.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::invalid_argument(caption.font + " lacks a letter of \"" + text + "\"");

    Line line;
    double bottom = 0;
    pango_cairo_layout_line_path(pen.get(), pango_layout_get_line_readonly(layout.get(), 0));
    // These are the edges of the drawn outline. Y grows downwards, so `top` is negative for
    // letters above the baseline. A line without outlines has all zeros.
    cairo_path_extents(pen.get(), &line.left, &line.top, &line.right, &bottom);
    line.path.reset(cairo_copy_path(pen.get()));
    return line;
}

std::string pathData(const cairo_path_t& path, const cairo_matrix_t& placement)
{
    // Indexed by `cairo_path_data_type_t`: move, line, curve, close.
    constexpr char kCommands[] = {'M', 'L', 'C', 'Z'};
    std::string data;
    // An element's length includes its header: a curve has 4 entries, the header and three points,
    // and a close has 1.
    for (int start = 0; start < path.num_data; start += path.data[start].header.length) {
        data += kCommands[path.data[start].header.type];
        for (int index = 1; index < path.data[start].header.length; ++index) {
            auto [x, y] = path.data[start + index].point;
            cairo_matrix_transform_point(&placement, &x, &y);
            data += toText(x) + ' ' + toText(y) + ' ';
        }
    }
    return data;
}

} // namespace

std::string outlineOf(const Caption& caption)
{
    std::vector<Line> lines;
    // Starts at 1 so that a caption without outlines does not divide by zero below.
    double widest = 1;
    std::istringstream words(caption.text);
    for (std::string text; std::getline(words, text, '|');) {
        lines.push_back(shape(text, caption));
        widest = std::max(widest, lines.back().right - lines.back().left);
    }

    const double fullScale = caption.size / kShapingSize;
    const double scaleX = std::min(fullScale, caption.room / widest);
    const double scaleY = std::min(fullScale, scaleX / kMostCondensed);
    const double shear = std::tan(glm::radians(caption.slant)) * scaleY;
    // Measured on an "H", so that lines are centred alike whether or not their letters rise above
    // or hang below.
    const double halfCapital = -shape("H", caption).top / 2;
    const double step = caption.leading * kShapingSize * scaleY;

    std::string data;
    // The first line starts half the block's height above `y`: with three lines, one step above
    // it.
    double middle = caption.y - step * (static_cast<double>(lines.size()) - 1) / 2;
    for (const Line& line : lines) {
        cairo_matrix_t placement{scaleX, 0, -shear, scaleY, caption.x, middle};
        // Applied before the scaling and shear, so the offsets are in shaping units and the slant
        // pivots on the middle of the capitals.
        cairo_matrix_translate(&placement, -glm::mix(line.left, line.right, caption.anchor), halfCapital);
        data += pathData(*line.path, placement);
        middle += step;
    }
    return data;
}

} // namespace contentgen
