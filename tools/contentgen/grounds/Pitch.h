#pragma once

#include "common/Source.h"
#include "grounds/Brush.h"

namespace contentgen::grounds {

/// Paints one of the surfaces of pitches.json, with its creases, as the field's camera sees it.
void paintPitch(Brush& brush, const Source& surface);

/// Paints one of the wickets of stumps.json, whole or broken, as the field's camera sees it.
void paintStumps(Brush& brush, const Source& stumps, const std::string& wicket);

} // namespace contentgen::grounds
