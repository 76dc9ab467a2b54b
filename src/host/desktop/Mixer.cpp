/*
 * Plays effects and music through SDL_mixer. Everything loaded belongs to `m_sounds`, which exists
 * only if the device opened, so the methods test it before they touch the mixer. Effects are
 * cached by path until the mixer is destroyed, whereas music has two places, one for the current
 * piece and one for a piece loaded ahead.
 */
#include "host/desktop/Mixer.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace doraven {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
/// About 23 ms: the crack of the bat must not lag behind the picture.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Passes the pointer through, null included, so a load can be logged and stored in one expression.
template <class Sound>
Sound* checked(Sound* sound, const std::string& path)
{
    if (!sound)
        logWarning("cannot play %s: %s", path.c_str(), Mix_GetError());
    return sound;
}

} // namespace

struct Mixer::Sounds {
    /// Null for a file that cannot be played, which is tried only once.
    Mix_Chunk* effect(const std::string& path)
    {
        const auto known = effects.find(path);
        if (known != effects.end())
            return known->second.get();
        // Left to the mixer, a file of an unknown format would stay open.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
        // `SDL_FALSE` leaves closing the file to `file`, which does so on return. If the file did
        // not open, the load fails too and yields null.
        Mix_Chunk* chunk = checked(Mix_LoadWAV_RW(file.get(), SDL_FALSE), path);
        // The map owns the chunk; callers only borrow the pointer.
        effects.try_emplace(path, chunk, Mix_FreeChunk);
        return chunk;
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// Loaded to be played next, from this file.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> preloaded{nullptr, Mix_FreeMusic};
    std::string preloadedPath;
};

Mixer::Mixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        logWarning("playing without sound: %s", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    m_sounds = std::make_unique<Sounds>();
}

Mixer::~Mixer()
{
    if (!m_sounds)
        return;
    // Chunks and music have to be freed while the mixer is still open.
    m_sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::preloadEffect(const std::string& path)
{
    if (m_sounds)
        m_sounds->effect(path);
}

void Mixer::playEffect(const std::string& path)
{
    // An effect that was not preloaded is loaded here, at its first use. When all 16 channels are
    // busy, the new effect is not played.
    if (Mix_Chunk* chunk = m_sounds ? m_sounds->effect(path) : nullptr)
        Mix_PlayChannel(kAnyChannel, chunk, 0);
}

void Mixer::stopEffect(const std::string& path)
{
    // Tested first so that the lookup in the loop finds the path and never loads a file just to
    // stop it.
    if (!m_sounds || !m_sounds->effects.contains(path))
        return;
    // One effect can sound on several channels at once, so the search goes on after a match.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_GetChunk(channel) == m_sounds->effect(path))
            Mix_HaltChannel(channel);
    }
}

void Mixer::setEffectsVolume(float volume)
{
    if (m_sounds)
        Mix_Volume(kAllChannels, mixerVolume(volume));
}

void Mixer::preloadMusic(const std::string& path)
{
    // The path is remembered even when loading failed, so asking again for the same file does not
    // retry it.
    if (!m_sounds || m_sounds->preloadedPath == path)
        return;
    m_sounds->preloaded.reset(checked(Mix_LoadMUS(path.c_str()), path));
    m_sounds->preloadedPath = path;
}

void Mixer::playMusic(const std::string& path, bool loop)
{
    if (!m_sounds)
        return;
    if (path == m_sounds->preloadedPath) {
        // The assignment frees the previous piece, which also stops it. The path is then cleared
        // because the place is empty; otherwise playing the same file again would move a null
        // pointer and end in silence.
        m_sounds->music = std::move(m_sounds->preloaded);
        m_sounds->preloadedPath.clear();
    } else {
        m_sounds->music.reset(checked(Mix_LoadMUS(path.c_str()), path));
    }
    // Here the number counts plays, so 1 is once, whereas `Mix_PlayChannel` counts repeats and
    // takes 0 for once.
    if (m_sounds->music)
        Mix_PlayMusic(m_sounds->music.get(), loop ? kForEver : 1);
}

void Mixer::stopMusic()
{
    // Freeing the piece halts it; one loaded ahead stays ready.
    if (m_sounds)
        m_sounds->music.reset();
}

void Mixer::setMusicPaused(bool paused)
{
    if (!m_sounds)
        return;
    // Affects music only; effects that are sounding run on.
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume)
{
    if (m_sounds)
        Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace doraven
