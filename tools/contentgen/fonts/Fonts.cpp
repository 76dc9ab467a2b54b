/*
 * Supplies the game's fonts in two ways. Installed typefaces are found through fontconfig and
 * copied byte for byte under the resource names the table gives. The ticker font is drawn with
 * Cairo once per picture set, at that set's scale, as a PNG page of glyphs and a text description
 * of where each glyph lies. A typeface that is not installed stops the step with a ContentError
 * before any ticker font is drawn.
 */
#include "fonts/Fonts.h"

#include "common/Canvas.h"
#include "common/Files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace contentgen {
namespace {

// `resource` is the file name written and `postScriptName` the font searched for; the two need not
// match, as the second entry shows.
struct Typeface {
    const char* resource;
    const char* postScriptName;
};

constexpr Typeface kTypefaces[] = {{"Roboto-Bold.ttf", "Roboto-Bold"}, {"MarkerFelt.ttf", "ComicNeue-Bold"}};

const std::string kTickerFont = "whiteworld";
constexpr const char* kTickerFamily = "Roboto";
/// In design points.
constexpr int kTickerSize = 16;
/// The page is a grid of square cells, each of which holds any glyph with clear pixels around it.
constexpr int kCellSize = 20;
constexpr int kColumns = 16;
constexpr int kRows = 6;

Path installedFile(const Typeface& typeface)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, typeface.postScriptName, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    std::vector<Path> files;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        // The string belongs to the pattern inside `fonts`, so it is copied into a Path and not
        // freed here.
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    if (files.empty())
        throw ContentError(typeface.resource, std::string("the font ") + typeface.postScriptName + " is not installed");
    // Several files may carry the same PostScript name. Taking the smallest path makes the choice
    // independent of the order in which fontconfig lists them.
    return std::ranges::min(files);
}

/// Draws the letter in the cell whose corner is given, and writes its line of the description.
void addGlyph(cairo_t* page, char letter, int cellX, int cellY, int base, std::ostream& description)
{
    const char text[] = {letter, '\0'};
    cairo_text_extents_t ink;
    cairo_text_extents(page, text, &ink);
    // Bearings are measured from the pen position on the baseline, with y downwards. Rounding
    // outwards and adding one pixel leaves a clear border: an x_bearing of 1.3 and a width of 8.2
    // give left 0 and right 11, so a box 11 wide.
    const int left = static_cast<int>(std::floor(ink.x_bearing)) - 1;
    const int top = static_cast<int>(std::floor(ink.y_bearing)) - 1;
    const int right = static_cast<int>(std::ceil(ink.x_bearing + ink.width)) + 1;
    const int bottom = static_cast<int>(std::ceil(ink.y_bearing + ink.height)) + 1;
    // Moving the pen back by `left` and `top` puts the box's corner, not the pen, on the cell's
    // corner.
    cairo_move_to(page, cellX - left, cellY - top);
    cairo_text_path(page, text);
    cairo_fill(page);
    // int{letter} prints the code, 65 for A, where a char would print the letter. `top` counts
    // from the baseline and yoffset from the top of the line, so `base` is added. A space has no
    // ink and gets an empty box of 2 by 2, but keeps its advance.
    description << "char id=" << int{letter} << " x=" << cellX << " y=" << cellY << " width=" << right - left
                << " height=" << bottom - top << " xoffset=" << left << " yoffset=" << base + top
                << " xadvance=" << std::lround(ink.x_advance) << " page=0 chnl=15\n";
}

void writeTickerFont(const Path& folder, int scale)
{
    // Cell and font size grow by the same factor, so the grid stays 16 by 6 at every scale.
    const int cell = kCellSize * scale;
    const Canvas page(kColumns * cell, kRows * cell);
    cairo_select_font_face(page.context(), kTickerFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(page.context(), kTickerSize * scale);
    cairo_set_source_rgb(page.context(), 1, 1, 1);
    cairo_font_extents_t metrics;
    cairo_font_extents(page.context(), &metrics);
    const int base = static_cast<int>(std::lround(metrics.ascent));

    std::ostringstream description;
    description << "info face=\"" << kTickerFamily << "\" size=" << kTickerSize * scale << " bold=1 padding=0,0,0,0\n"
                << "common lineHeight=" << std::lround(metrics.height) << " base=" << base << " scaleW=" << page.width()
                << " scaleH=" << page.height() << " pages=1 packed=0\n"
                << "page id=0 file=\"" << kTickerFont << ".png\"\n"
                << "chars count=" << '~' - ' ' + 1 << '\n';
    // The 95 characters from space to tilde fit the 96 cells. A has index 33, so column 1 and row
    // 2, which at scale 2 is x=40, y=80.
    for (char letter = ' '; letter <= '~'; ++letter) {
        const int index = letter - ' ';
        addGlyph(page.context(), letter, index % kColumns * cell, index / kColumns * cell, base, description);
    }
    page.save(folder / (kTickerFont + ".png"));
    // The description names the PNG without a folder, so the two are written side by side.
    writeFile(folder / (kTickerFont + ".fnt"), description.str());
}

} // namespace

void buildFonts(const Build& build)
{
    for (const Typeface& typeface : kTypefaces)
        writeFile(build.resources / typeface.resource, readFile(installedFile(typeface)));
    for (const PictureSet& set : kPictureSets)
        writeTickerFont(build.resources / set.folder, set.scale);
}

} // namespace contentgen
