#pragma once

#include "common/Build.h"

namespace contentgen {

/// Synthesises every recipe of content/sounds and writes it under Sounds/ as Ogg Vorbis.
void buildSounds(const Build& build);

} // namespace contentgen
