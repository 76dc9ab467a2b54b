#include "sounds/Instruments.h"
#include "sounds/Shape.h"

#include <array>

namespace contentgen::sounds {
namespace {

/// The first three formants of a man's ah, eh, oh, uh, ih and oo.
constexpr std::array<glm::vec3, 6> kVowels = {
    {{730, 1090, 2440}, {530, 1840, 2480}, {570, 840, 2410}, {640, 1190, 2390}, {390, 1990, 2550}, {440, 1020, 2240}}};

struct Throat {
    float hertz;
    float brightness; ///< Multiplies the formants: a smaller head rings higher.
    float breath;     ///< The share of the voice that is noise.
    float waver;      ///< How far the pitch wanders.
};

Throat pickThroat(const Source& part, float pitch, Dice& dice)
{
    const glm::vec2 range = part["hertz"].vec2();
    const float height = dice.roll();
    return {pitch * range.x * std::pow(range.y / range.x, height), 0.93f + 0.2f * height + dice.between(-0.05f, 0.05f),
            part["breath"].number(), part.number("waver", 0.05f)};
}

/// A sawtooth whose drop is rounded over two samples, so that it does not alias.
float sawtooth(float phase, float step)
{
    const float sinceDrop = std::max(0.0f, 1 - phase / step);
    const float untilDrop = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + sinceDrop * sinceDrop - untilDrop * untilDrop;
}

/// Buzz and breath through three resonances of the mouth. `pace` above 1 hurries through the shape.
Signal utter(const Shape& shape, const Throat& throat, float pace, Dice& dice)
{
    constexpr size_t kBlock = 64;
    constexpr std::array<float, 3> kSharpness = {4.5f, 8, 10};
    std::array<Filter, 3> formants;
    Signal sound(samplesIn(shape.length() / pace) / kBlock * kBlock + kBlock);
    float phase = dice.roll();
    float drift = 0;
    float strength = 0;
    for (size_t start = 0; start < sound.size(); start += kBlock) {
        const Shape::Values now = shape.at(secondsAt(start + kBlock) * pace);
        for (size_t formant = 0; formant < formants.size(); ++formant)
            formants[formant].tune(now[2 + formant] * throat.brightness, kSharpness[formant]);
        drift = 0.99f * drift + dice.between(-0.12f, 0.12f);
        const float step =
            throat.hertz * now[1] * (1 + throat.waver * (drift + dice.between(-0.5f, 0.5f))) / kSampleRate;
        const float swell = (now[0] - strength) / kBlock;
        for (size_t i = start; i < start + kBlock; ++i) {
            phase += step;
            if (phase >= 1)
                phase -= 1;
            strength += swell;
            const float air = glm::mix(sawtooth(phase, step), dice.between(-2, 2), throat.breath);
            // Neighbouring resonances are out of phase between their peaks; alternate signs keep that part from
            // cancelling.
            sound[i] = strength * (formants[0].bandPass(air) - 0.8f * formants[1].bandPass(air) +
                                   0.4f * formants[2].bandPass(air));
        }
    }
    return sound;
}

/// A run of syllables whose pitch sinks towards the end, as a sentence's does.
Shape sentence(Dice& dice)
{
    Shape shape;
    const int syllables = static_cast<int>(dice.between(4, 12));
    float time = 0;
    shape.add(time, {0, 1, 400, 1400, 2400});
    for (int syllable = 0; syllable < syllables; ++syllable) {
        const glm::vec3 vowel = dice.pick(kVowels);
        const float stress = dice.between(0.4f, 1);
        const float pitch = 0.9f + 0.3f * stress - 0.2f * syllable / syllables;
        const float length = dice.between(0.13f, 0.3f);
        shape.add(time + 0.25f * length, {stress, pitch, vowel[0], vowel[1], vowel[2]});
        shape.add(time + 0.7f * length, {0.8f * stress, 0.96f * pitch, vowel[0], vowel[1], vowel[2]});
        time += length;
        shape.add(time, {syllable + 1 < syllables ? 0.15f : 0, 0.92f * pitch, 350, 1400, 2400});
    }
    return shape;
}

} // namespace

Signal playVoices(const Source& part, float pitch, Dice& dice)
{
    const Shape shape(part["shape"], 5);
    const float straggle = part.number("straggle", 0);
    const float unevenness = part.number("unevenness", 0);
    Signal sound;
    for (int voice = part["count"].integer(); voice > 0; --voice) {
        const Throat throat = pickThroat(part, pitch, dice);
        const float pace = 1 + dice.between(0, unevenness);
        const float late = dice.roll();
        const float gain = dice.between(0.5f, 1);
        mixInto(sound, utter(shape, throat, pace, dice), straggle * late * late, gain);
    }
    return sound;
}

Signal playChatter(const Source& part, float pitch, Dice& dice)
{
    const float seconds = part["seconds"].number();
    const int count = part["sentences"].integer();
    Signal sound;
    // Sentences start evenly all through, so the murmur is as thick where a loop joins as anywhere else.
    for (int index = 0; index < count; ++index) {
        const Throat throat = pickThroat(part, pitch, dice);
        const Shape shape = sentence(dice);
        const float start = seconds * (index + dice.roll()) / count;
        const float gain = dice.between(0.4f, 1);
        mixInto(sound, utter(shape, throat, 1, dice), start, gain);
    }
    return sound;
}

} // namespace contentgen::sounds
