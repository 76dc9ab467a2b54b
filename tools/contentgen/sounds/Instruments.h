#pragma once

#include "common/Dice.h"
#include "common/Source.h"
#include "sounds/Signal.h"

/// What the parts of a recipe are played on. Each sounds one note of `part`, with every frequency times `pitch`, at
/// any level.
namespace contentgen::sounds {

/// Something struck, which rings in "modes" of [hertz, seconds to die away, strength].
Signal playStrike(const Source& part, float pitch, Dice& dice);

/// A band of noise; the rows of its "shape" are [time, strength, hertz].
Signal playNoise(const Source& part, float pitch, Dice& dice);

/// A section of brass, or of whistlers when it has one harmonic; the rows of its "shape" are [time, strength, hertz].
Signal playHorns(const Source& part, float pitch, Dice& dice);

/// Applause; the rows of its "shape" are [time, claps a second].
Signal playClaps(const Source& part, float pitch, Dice& dice);

/// People calling out together; the rows of its "shape" are [time, strength, pitch, three formants in hertz].
Signal playVoices(const Source& part, float pitch, Dice& dice);

/// People each talking to their neighbours.
Signal playChatter(const Source& part, float pitch, Dice& dice);

} // namespace contentgen::sounds
