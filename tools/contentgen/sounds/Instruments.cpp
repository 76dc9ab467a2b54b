/*
 * Synthesises one note at a time as raw samples: ringing modes, swept noise, brass and applause.
 * The struck and noise sounds are computed sample by sample, while horns and claps call blow or
 * clap repeatedly and lay the results over each other with mixInto, which lengthens the signal as
 * needed. Random choices come from the caller's Dice, so the order and number of draws shape the
 * sound: one draw more or less changes what follows it.
 */
#include "sounds/Instruments.h"

#include "sounds/Shape.h"

namespace contentgen::sounds {
namespace {

Signal clap(Dice& dice, float pitch)
{
    Filter palms(pitch * dice.between(900, 2400), dice.between(1.5f, 3));
    const float decay = dice.between(0.025f, 0.05f);
    Signal sound(samplesIn(decay));
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = palms.bandPass(dice.between(-1, 1) * decayed(secondsAt(i), decay));
    return sound;
}

Signal blow(const Shape& shape, int harmonics, float pitch, Dice& dice)
{
    const float vibratoRate = dice.between(4.6f, 6.2f);
    Signal sound(samplesIn(shape.length()));
    float phase = dice.roll();
    for (size_t i = 0; i < sound.size(); ++i) {
        const Shape::Values now = shape.at(secondsAt(i));
        const float strength = now[0];
        const float hertz = now[1] * pitch * (1 + 0.004f * std::sin(kFullTurn * vibratoRate * secondsAt(i)));
        // Adding up small steps keeps the wave continuous while the pitch moves. Dropping whole
        // turns keeps the float precise and does not disturb the harmonics, since each is a whole
        // multiple of the phase.
        phase = glm::fract(phase + hertz / kSampleRate);
        // The harder brass is blown, the more of its upper harmonics speak.
        float share = strength;
        // Each harmonic is weaker than the last by a ratio that grows with strength. At strength 1
        // the shares run 1, 0.77, 0.59; at strength 0.5 they run 0.5, 0.28, 0.16.
        for (int harmonic = 1; harmonic <= harmonics; ++harmonic, share *= 0.35f + 0.42f * strength)
            sound[i] += share * std::sin(kFullTurn * harmonic * phase);
    }
    return sound;
}

} // namespace

Signal playStrike(const Source& part, float pitch, Dice&)
{
    constexpr float kBendTime = 0.15f;
    const float attack = part.number("attack", 0.0004f);
    // A drum skin is tighter, and so sharper, while it is still swinging widely.
    const float bend = part.number("bend", 0);
    Signal sound;
    for (const Source& item : part["modes"].items()) {
        const glm::vec3 mode = item.vec3();
        // A fifth more than the decay time, so that the mode has fallen by 72 dB where it is cut
        // off and ends without a click.
        Signal ring(samplesIn(mode[1] * 1.2f));
        float phase = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const float time = secondsAt(i);
            ring[i] = std::sin(kFullTurn * phase) * decayed(time, mode[1]) * glm::smoothstep(0.0f, attack, time);
            // With a bend of 0.5 a mode starts at 1.5 times its frequency and settles to it within
            // about 0.15 seconds.
            phase = glm::fract(phase + mode[0] * pitch * (1 + bend * decayed(time, kBendTime)) / kSampleRate);
        }
        mixInto(sound, ring, 0, mode[2]);
    }
    return sound;
}

Signal playNoise(const Source& part, float pitch, Dice& dice)
{
    const Shape shape(part["shape"], 2);
    const float sharpness = part["sharpness"].number();
    Filter band;
    Filter hiss;
    Signal sound(samplesIn(shape.length()));
    for (size_t i = 0; i < sound.size(); ++i) {
        const Shape::Values now = shape.at(secondsAt(i));
        band.tune(now[1] * pitch, sharpness);
        // The low-pass follows three times above the band and trims the noise that the band-pass
        // lets through higher up.
        hiss.tune(now[1] * pitch * 3, 0.6f);
        sound[i] = now[0] * hiss.lowPass(band.bandPass(dice.between(-1, 1)));
    }
    return sound;
}

Signal playHorns(const Source& part, float pitch, Dice& dice)
{
    const Shape shape(part["shape"], 2);
    const int harmonics = part["harmonics"].integer();
    Signal sound;
    for (int player = part["count"].integer(); player > 0; --player) {
        const float tuning = dice.between(0.995f, 1.005f);
        const float late = dice.between(0, 0.012f);
        // The gain rises as the count runs down: three players sound at 1/3, 1/2 and 1.
        mixInto(sound, blow(shape, harmonics, pitch * tuning, dice), late, 1.0f / player);
    }
    return sound;
}

Signal playClaps(const Source& part, float pitch, Dice& dice)
{
    constexpr float kTick = 0.0005f;
    const Shape shape(part["shape"], 1);
    Signal sound;
    for (float time = 0; time < shape.length(); time += kTick) {
        // The rate becomes a chance per tick: 20 claps a second give 0.01. A tick starts one clap
        // at most, so rates above 2000 a second add nothing.
        if (dice.chance(shape.at(time)[0] * kTick)) {
            const float nearness = dice.between(0.45f, 1);
            mixInto(sound, clap(dice, pitch), time, nearness * nearness);
        }
    }
    return sound;
}

} // namespace contentgen::sounds
