#pragma once

#include "common/Build.h"
#include "sounds/Signal.h"

namespace contentgen::sounds {

/// Writes two channels of equal length as Ogg Vorbis. The same samples always give the same bytes.
void writeOgg(const Path& file, const Signal& left, const Signal& right);

} // namespace contentgen::sounds
