#pragma once

#include "common/Source.h"
#include "sounds/Signal.h"

namespace contentgen::sounds {

/// Adds the reverberation of a recipe's "room", lengthening the sound by its tail. Each channel hears it differently.
void addRoom(Signal& sound, const Source& room, int channel);

} // namespace contentgen::sounds
