#include "sounds/Sounds.h"

#include "common/Parallel.h"
#include "sounds/Instruments.h"
#include "sounds/Ogg.h"
#include "sounds/Room.h"

#include <algorithm>
#include <array>
#include <map>

namespace contentgen {
namespace {

using namespace sounds;

/// Decibels below full scale that no sample may pass. It leaves room for the encoder and for sounds that overlap.
constexpr float kCeiling = -3;
constexpr float kRumbleHertz = 45;

using Instrument = Signal (*)(const Source&, float, Dice&);
using Stereo = std::array<Signal, 2>;

Instrument instrumentOf(const Source& name)
{
    static const std::map<std::string, Instrument> kInstruments = {
        {"strike", playStrike}, {"noise", playNoise},   {"horns", playHorns},
        {"claps", playClaps},   {"voices", playVoices}, {"chatter", playChatter},
    };
    return name.lookUp(kInstruments, "is not an instrument");
}

/// Each as [seconds, semitones, decibels].
std::vector<glm::vec3> notesOf(const Source& part)
{
    if (!part.has("notes"))
        return {glm::vec3(0)};
    std::vector<glm::vec3> notes;
    for (const Source& note : part["notes"].items()) {
        notes.push_back(note.vec3());
        if (notes.back()[0] < 0)
            note.fail("starts before the sound does");
    }
    return notes;
}

Signal mixParts(const Source& recipe, int channel)
{
    Signal mix;
    uint32_t seed = 0;
    for (const Source& part : recipe["parts"].items()) {
        // In a wide part each ear hears different people.
        Dice dice((seed += 2) + (part.flag("wide", false) ? channel : 0));
        for (const glm::vec3& note : notesOf(part)) {
            const Signal sound = instrumentOf(part["play"])(part, std::exp2(note[1] / 12), dice);
            const float level = loudness(sound);
            if (!(level > 0))
                part.fail("makes no sound");
            mixInto(mix, sound, note[0], fromDecibels(part["level"].number() + note[2]) / level);
        }
    }
    return mix;
}

float peakOf(const Signal& sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Rounds off the peaks as tape does, so that a short blow can be loud without clipping.
void saturate(Signal& sound, float drive)
{
    const float gain = drive / peakOf(sound);
    for (float& sample : sound)
        sample = std::tanh(gain * sample);
}

/// Lays whatever rings on past the end over the beginning, so that the sound repeats without a seam.
void closeLoop(Signal& sound, size_t length)
{
    for (size_t i = length; i < sound.size(); ++i)
        sound[i % length] += sound[i];
    sound.resize(length);
}

void fadeOut(Signal& sound, size_t length)
{
    sound.resize(length);
    const size_t fade = length / 5;
    for (size_t i = 0; i < fade; ++i)
        sound[length - 1 - i] *= glm::smoothstep(0.0f, 1.0f, static_cast<float>(i) / fade);
}

/// One channel of a recipe, cut to its length, before the two are brought to its loudness.
Signal render(const Source& recipe, int channel)
{
    if (recipe["seconds"].number() < 0.01f)
        recipe["seconds"].fail("is too short");
    const size_t length = samplesIn(recipe["seconds"].number());
    Signal sound = mixParts(recipe, channel);
    if (recipe.has("drive"))
        saturate(sound, recipe["drive"].number());
    if (recipe.has("room"))
        addRoom(sound, recipe["room"], channel);
    Filter rumble(kRumbleHertz, 0.7f);
    Filter air(recipe.number("dull above", 16000), 0.6f);
    for (float& sample : sound)
        sample = air.lowPass(rumble.highPass(sample));
    if (recipe.flag("loop", false))
        closeLoop(sound, length);
    else
        fadeOut(sound, length);
    return sound;
}

void setLoudness(Stereo& channels, const Source& wanted)
{
    const float gain = fromDecibels(wanted.number()) / std::max(loudness(channels[0]), loudness(channels[1]));
    for (Signal& channel : channels) {
        for (float& sample : channel)
            sample *= gain;
    }
    const float peak = std::max(peakOf(channels[0]), peakOf(channels[1]));
    if (const float excess = 20 * std::log10(peak) - kCeiling; excess > 0)
        wanted.fail("is " + std::to_string(static_cast<int>(std::ceil(excess))) + " dB too high for the sound's peaks");
}

} // namespace

void buildSounds(const Build& build)
{
    std::vector<Source> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(build.content / "sounds"))
        recipes.push_back(Source::load(entry.path()));
    std::ranges::sort(recipes, {}, &Source::file);

    std::vector<Stereo> sounds(recipes.size());
    parallelFor(2 * recipes.size(), [&](size_t job) { sounds[job / 2][job % 2] = render(recipes[job / 2], job % 2); });
    for (size_t index = 0; index < recipes.size(); ++index) {
        setLoudness(sounds[index], recipes[index]["loudness"]);
        writeOgg(build.resources / "Sounds" / recipes[index]["file"].text(), sounds[index][0], sounds[index][1]);
    }
}

} // namespace contentgen
