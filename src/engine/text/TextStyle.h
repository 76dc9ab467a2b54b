#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace doraven {

enum class TextAlign { left, centre, right };
enum class VerticalAlign { top, centre, bottom };

struct TextStyle {
    /// A font file among the resources.
    std::string font;
    /// In points.
    float size = 0;
    /// Lines wrap at its width. A side that is 0, or too small for the text, takes the size of the text.
    Size box = {};
    TextAlign align = TextAlign::centre;
    VerticalAlign verticalAlign = VerticalAlign::top;
};

} // namespace doraven
