#pragma once

#include <string>

namespace contentgen {

/// Words to set in a picture. Lengths are in design points.
struct Caption {
    std::string text;  ///< "|" starts a new line.
    std::string font;  ///< Family and weight, such as "Roboto Bold".
    double x = 0;      ///< Where `anchor` falls.
    double y = 0;      ///< The middle of the capitals, or of the block of lines.
    double anchor = 0; ///< 0 for the start of a line, 1 for its end.
    double size = 0;
    double room = 0;    ///< The width that no line may exceed.
    double spacing = 0; ///< Added between letters.
    double leading = 0; ///< From line to line, as a multiple of the size.
    double slant = 0;   ///< Degrees.
};

/// The outline of the caption as SVG path data. One too wide for its room is condensed a little and then made smaller.
/// Throws `std::invalid_argument` when the font is not installed or lacks a letter.
std::string outlineOf(const Caption& caption);

} // namespace contentgen
