#pragma once

#include "common/Build.h"

namespace contentgen {

/// Copies the two typefaces from the system's font packages, and draws the news ticker's bitmap font.
void buildFonts(const Build& build);

} // namespace contentgen
