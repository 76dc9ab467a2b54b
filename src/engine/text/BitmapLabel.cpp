/*
 * Draws text with glyphs cut from one texture, as a text font file describes them. Each label
 * reads its file once, at construction, into a table from characters to glyphs. The same walk with
 * a pen then serves twice: with an empty callback it measures the content size, and in drawing it
 * places the glyphs, so size and picture agree.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Numbers.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

#include <sstream>
#include <unordered_map>

namespace doraven {

struct BitmapFont {
    struct Glyph {
        Rect source;
        /// From the pen, at the top of the line, to the glyph's top left corner, with y down.
        Point offset;
        float advance;
    };

    std::shared_ptr<Texture> texture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// Calls `use` with each glyph of the text and the pen's x, and returns the width.
    template <class Use>
    float layOut(std::string_view text, Use use) const
    {
        float pen = 0;
        for (const char32_t character : decodeUtf8(text)) {
            // A character that the font lacks is skipped and takes no width.
            if (const auto glyph = glyphs.find(character); glyph != glyphs.end()) {
                use(glyph->second, pen);
                pen += glyph->second.advance;
            }
        }
        return pen;
    }
};

namespace {

/// What follows ` key=` in a line of a font file.
std::string_view field(std::string_view line, const std::string& key)
{
    // The leading space keeps a key from matching the tail of a longer one: x is not found in
    // max=3.
    const std::string lead = ' ' + key + '=';
    const size_t start = line.find(lead);
    return start == std::string_view::npos ? std::string_view() : line.substr(start + lead.size());
}

std::string_view unquoted(std::string_view text)
{
    // For "a.png" in quotes the closing quote is at 6, so 5 characters are taken from 1. Without a
    // closing quote the rest of the line is taken; an unquoted value ends at the next space.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : text.substr(0, text.find(' '));
}

BitmapFont loadFont(std::string_view file)
{
    BitmapFont font;
    std::istringstream lines(FileUtils::sharedFileUtils().readResource(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* key) { return leadingFloat(field(line, key)); };
        // The space after each word matters: it keeps a line that begins with chars from being
        // read as a char line. Lines of other kinds are passed over, and the order of lines is
        // free, as each fills its own part of the font.
        if (line.starts_with("common "))
            font.lineHeight = number("lineHeight");
        else if (line.starts_with("page "))
            font.texture = TextureCache::sharedTextureCache().addImage(unquoted(field(line, "file")));
        else if (line.starts_with("char "))
            font.glyphs[leadingInt(field(line, "id"))] = {{number("x"), number("y"), number("width"), number("height")},
                                                          {number("xoffset"), number("yoffset")},
                                                          number("xadvance")};
    }
    return font;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : m_font(std::make_shared<BitmapFont>(loadFont(fontFile)))
{
    setAnchorPoint(anchor::kCentre);
    setText(text);
}

void BitmapLabel::setText(std::string_view text)
{
    // Kept as the label's own copy, because every drawing lays the text out again.
    m_text = text;
    setContentSize({m_font->layOut(m_text, [](const BitmapFont::Glyph&, float) {}), m_font->lineHeight});
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld) const
{
    // Without a texture nothing is drawn, though the text has been measured all the same.
    if (!m_font->texture)
        return;
    const Tint tint = premultiply(colour(), opacity());
    m_font->layOut(m_text, [&](const BitmapFont::Glyph& glyph, float pen) {
        const Size size = glyph.source.size();
        // The font counts y down from the top of the line, the node up from its bottom: with line
        // height 40, offset 5 and glyph height 20, the box spans 15 to 35.
        const Rect box{pen + glyph.offset.x, m_font->lineHeight - glyph.offset.y - size.height, size.width,
                       size.height};
        list.add({m_font->texture}, toWorld, box, glyph.source, tint);
    });
}

} // namespace doraven
