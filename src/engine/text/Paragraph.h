#pragma once

#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

class Font;
struct Image;

/// A text broken into lines, measured, and ready to be painted.
class Paragraph {
public:
    Paragraph(std::string_view text, TextStyle style);

    /// In whole points.
    Size size() const { return m_size; }
    /// The part of that, from its top left, outside which nothing is painted; empty for a text of blanks.
    Rect inkBox() const;
    Image paint() const;

private:
    void wrap(std::u32string_view text);
    float widthOf(std::u32string_view line) const;
    float textHeight() const;
    Rect lineBox(size_t line) const;

    TextStyle m_style;
    std::shared_ptr<Font> m_font;
    std::vector<std::u32string> m_lines;
    Size m_size;
};

} // namespace doraven
