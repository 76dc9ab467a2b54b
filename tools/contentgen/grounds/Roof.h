#pragma once

#include "grounds/Layers.h"

namespace contentgen::grounds {

/// Paints a stand's roof, of the "shape" flat, sails or shells, with its lamps and flags. It rests on `backWall`.
void paintRoof(Easel& easel, const Source& roof, Ring backWall, Span span, int bays);

} // namespace contentgen::grounds
