/*
 * Opens font files with FreeType, keeps one shared font per resource name, measures text and
 * paints it into an image. Measures are read in font units and divided by the em, so a cached
 * advance serves every size. Painting moves by the same advances, which keeps a painted line as
 * wide as its measure. Size and transform are state of the face, so a paint sets both before it
 * loads a glyph.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <map>

namespace doraven {
namespace {

/// The library counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct LoadedFonts {
    std::map<std::string, std::shared_ptr<Font>> byName;
};

// Clips the glyph to the image: with `left` at -2, painting starts at x 0 and reads the glyph's
// column 2.
void paintGlyph(const FT_Bitmap& glyph, int left, int top, Image& image)
{
    const int right = std::min(left + static_cast<int>(glyph.width), image.width);
    const int bottom = std::min(top + static_cast<int>(glyph.rows), image.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            uint8_t* pixel = &image.pixels[(static_cast<size_t>(y) * image.width + x) * Image::kBytesPerPixel];
            // Neighbouring glyphs may overlap, so coverage adds up and stops at 255: 200 + 100
            // would otherwise wrap round to 44.
            const int coverage = std::min(*pixel + glyph.buffer[(y - top) * glyph.pitch + x - left], 255);
            std::fill_n(pixel, Image::kBytesPerPixel, static_cast<uint8_t>(coverage));
        }
    }
}

} // namespace

std::shared_ptr<Font> Font::named(const std::string& name)
{
    // The entry starts out null and stays so after a failure, so a missing font is read and logged
    // once.
    const auto [entry, isNew] = shared<LoadedFonts>().byName.try_emplace(name);
    if (isNew) {
        auto font = std::make_shared<Font>(FileUtils::sharedFileUtils().readResource(name).value_or(""));
        if (font->m_face)
            entry->second = std::move(font);
        else
            logWarning("missing font %s", name.c_str());
    }
    return entry->second;
}

Font::Font(std::string bytes) : m_bytes(std::move(bytes))
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    // Owned before the face is opened, so the library is released even if that fails.
    m_library.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(m_bytes.size()), 0, &face) == 0)
        m_face.reset(face, FT_Done_Face);
}

float Font::ascent() const
{
    return static_cast<float>(m_face->ascender) / static_cast<float>(m_face->units_per_EM);
}

float Font::lineHeight() const
{
    // The descender is negative below the baseline: 1600 - (-400) over an em of 2000 gives 1.
    return static_cast<float>(m_face->ascender - m_face->descender) / static_cast<float>(m_face->units_per_EM);
}

float Font::advance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the size that `paint` last set.
        FT_Get_Advance(m_face.get(), FT_Get_Char_Index(m_face.get(), character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(m_face->units_per_EM);
    }
    return entry->second;
}

float Font::width(std::u32string_view line)
{
    float total = 0;
    for (const char32_t character : line)
        total += advance(character);
    return total;
}

void Font::paint(std::u32string_view line, float size, Point pen, Image& image)
{
    FT_Set_Char_Size(m_face.get(), 0, std::lround(size * kSubpixels), 72, 72);
    for (const char32_t character : line) {
        const float wholeX = std::floor(pen.x);
        // The outline is shifted by the pen's fraction of a pixel before rendering: at x 10.25 the
        // whole part is 10 and the shift 16 of 64.
        FT_Vector fraction{std::lround((pen.x - wholeX) * kSubpixels), 0};
        FT_Set_Transform(m_face.get(), nullptr, &fraction);
        if (FT_Load_Char(m_face.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            const FT_GlyphSlotRec& glyph = *m_face->glyph;
            // `bitmap_top` counts upwards from the baseline but image rows run downwards, hence
            // the subtraction.
            paintGlyph(glyph.bitmap, static_cast<int>(wholeX) + glyph.bitmap_left,
                       static_cast<int>(std::lround(pen.y)) - glyph.bitmap_top, image);
        }
        pen.x += advance(character) * size;
    }
}

} // namespace doraven
