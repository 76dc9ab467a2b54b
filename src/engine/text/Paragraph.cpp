/*
 * Breaks a text into lines, measures them and paints them with a `Font`. The constructor does all
 * the wrapping and fixes the size; `inkBox` and `paint` then both place lines through `lineBox`,
 * so they agree on where the text lies. Coordinates run down from the top left.
 */
#include "engine/text/Paragraph.h"

#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace doraven {
namespace {

/// The share of the spare room that lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, a half and 1.
    return static_cast<float>(alignment) / 2;
}

float wholePoints(float length)
{
    // Rounds up so that a last partial pixel is not cut off, and never asks for more than an image
    // can hold.
    return std::clamp(std::ceil(length), 0.0f, static_cast<float>(Image::kLargestSide));
}

} // namespace

Paragraph::Paragraph(std::string_view text, TextStyle style)
    : m_style(std::move(style)), m_font(Font::named(m_style.font))
{
    // Without a font there are no lines and the size stays empty, so the other methods that loop
    // over lines never reach the null font.
    if (!m_font)
        return;
    const std::u32string characters = decodeUtf8(text);
    // The `<=` lets an empty text, or one that ends in a newline, yield a last empty line: "a\n"
    // gives "a" and "".
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrap(std::u32string_view(characters).substr(start, end - start));
        start = end + 1;
    }

    float width = m_style.box.width;
    for (const std::u32string& line : m_lines)
        width = std::max(width, widthOf(line));
    m_size = {wholePoints(width), wholePoints(std::max(m_style.box.height, textHeight()))};
}

void Paragraph::wrap(std::u32string_view text)
{
    // A box width of 0 turns wrapping off.
    while (m_style.box.width > 0) {
        size_t fitting = 0;
        for (float width = 0; fitting < text.size(); ++fitting)
            if ((width += widthOf(text.substr(fitting, 1))) > m_style.box.width)
                break;
        if (fitting == text.size())
            break;
        // A word that is longer than the line is broken where it must be.
        const size_t space = text.rfind(U' ', fitting);
        // The search includes the first character that did not fit, so with room for five, "hello
        // world" breaks right after "hello". Taking at least one character keeps the loop moving
        // when the box is narrower than a letter.
        const size_t end = space != std::u32string_view::npos && space > 0 ? space : std::max<size_t>(fitting, 1);
        m_lines.emplace_back(text.substr(0, end));
        // Blanks at the break are dropped, and if nothing else is left no empty line follows.
        text.remove_prefix(std::min(text.find_first_not_of(U' ', end), text.size()));
        if (text.empty())
            return;
    }
    m_lines.emplace_back(text);
}

float Paragraph::widthOf(std::u32string_view line) const
{
    return m_font->width(line) * m_style.size;
}

float Paragraph::textHeight() const
{
    return m_font->lineHeight() * m_style.size * static_cast<float>(m_lines.size());
}

Rect Paragraph::lineBox(size_t line) const
{
    const float width = widthOf(m_lines[line]);
    const float height = m_font->lineHeight() * m_style.size;
    // A text 40 high, centred in a height of 100, starts at 30.
    const float firstTop = (m_size.height - textHeight()) * shareBefore(m_style.verticalAlign);
    return {std::round((m_size.width - width) * shareBefore(m_style.align)),
            firstTop + height * static_cast<float>(line), width, height};
}

Rect Paragraph::inkBox() const
{
    // The box starts inside out, from the far corner to the origin. If all lines are blank it
    // stays that way, which the test after the loop detects.
    Point least = m_size.at(1, 1);
    Point most;
    for (size_t line = 0; line < m_lines.size(); ++line) {
        if (m_lines[line].find_first_not_of(U' ') == std::u32string::npos)
            continue;
        const Rect box = lineBox(line);
        least = {std::min(least.x, box.x), std::min(least.y, box.y)};
        most = {std::max(most.x, box.right()), std::max(most.y, box.top())};
    }
    if (most.y <= least.y)
        return {};
    // Letters may reach a little beyond their line.
    const float margin = std::ceil(m_style.size / 4) + 1;
    const Rect box{std::floor(least.x) - margin, std::floor(least.y) - margin, std::ceil(most.x - least.x) + 2 * margin,
                   std::ceil(most.y - least.y) + 2 * margin};
    return box.intersection({0, 0, m_size.width, m_size.height});
}

Image Paragraph::paint() const
{
    Image image(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
    for (size_t line = 0; line < m_lines.size(); ++line) {
        const Rect box = lineBox(line);
        // Later lines lie lower still, so none of them can show.
        if (box.y > m_size.height)
            break;
        // The pen stands on the baseline, one ascent below the line's top.
        m_font->paint(m_lines[line], m_style.size, box.origin() + Point{0, m_font->ascent() * m_style.size}, image);
    }
    return image;
}

} // namespace doraven
