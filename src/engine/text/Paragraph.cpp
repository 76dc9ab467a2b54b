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
    return static_cast<float>(alignment) / 2;
}

float wholePoints(float length)
{
    return std::clamp(std::ceil(length), 0.0f, static_cast<float>(Image::kLargestSide));
}

} // namespace

Paragraph::Paragraph(std::string_view text, TextStyle style)
    : m_style(std::move(style)), m_font(Font::named(m_style.font))
{
    if (!m_font)
        return;
    const std::u32string characters = decodeUtf8(text);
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
    while (m_style.box.width > 0) {
        size_t fitting = 0;
        for (float width = 0; fitting < text.size(); ++fitting)
            if ((width += widthOf(text.substr(fitting, 1))) > m_style.box.width)
                break;
        if (fitting == text.size())
            break;
        // A word that is longer than the line is broken where it must be.
        const size_t space = text.rfind(U' ', fitting);
        const size_t end = space != std::u32string_view::npos && space > 0 ? space : std::max<size_t>(fitting, 1);
        m_lines.emplace_back(text.substr(0, end));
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

Image Paragraph::paint() const
{
    Image image(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
    if (!m_font)
        return image;
    float top = (m_size.height - textHeight()) * shareBefore(m_style.verticalAlign);
    for (const std::u32string& line : m_lines) {
        if (top > m_size.height)
            break;
        const float left = std::round((m_size.width - widthOf(line)) * shareBefore(m_style.align));
        m_font->paint(line, m_style.size, {left, top + m_font->ascent() * m_style.size}, image);
        top += m_font->lineHeight() * m_style.size;
    }
    return image;
}

} // namespace doraven
