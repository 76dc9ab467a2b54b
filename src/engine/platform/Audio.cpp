/*
 * Passes sound requests on to the device of the current activity. Requests that name a sound first
 * go through `FileUtils`, since the device takes full paths; a name that leads to no file is
 * logged and never reaches the device. The others, such as pausing or volume, go straight to it.
 */
#include "engine/platform/Audio.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/platform/Activity.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>

namespace doraven {
namespace {

// The device is asked for anew at each call, because the host can change or clear its activity.
// With none set, the request is dropped silently.
template <class Operation, class... Arguments>
void tellDevice(Operation operation, const Arguments&... arguments)
{
    if (Activity* activity = currentActivity())
        (activity->audioDevice().*operation)(arguments...);
}

template <class Operation, class... Arguments>
void tellDeviceAbout(std::string_view sound, Operation operation, const Arguments&... arguments)
{
    const std::string path = FileUtils::sharedFileUtils().fullPath(sound);
    if (path.empty())
        logWarning("missing sound %s", std::string(sound).c_str());
    else
        tellDevice(operation, path, arguments...);
}

} // namespace

Audio& Audio::sharedAudio()
{
    return shared<Audio>();
}

void Audio::preloadEffect(std::string_view name)
{
    tellDeviceAbout(name, &AudioDevice::preloadEffect);
}

void Audio::playEffect(std::string_view name)
{
    tellDeviceAbout(name, &AudioDevice::playEffect);
}

void Audio::stopEffect(std::string_view name)
{
    tellDeviceAbout(name, &AudioDevice::stopEffect);
}

void Audio::preloadBackgroundMusic(std::string_view name)
{
    tellDeviceAbout(name, &AudioDevice::preloadMusic);
}

void Audio::playBackgroundMusic(std::string_view name, bool loop)
{
    tellDeviceAbout(name, &AudioDevice::playMusic, loop);
}

void Audio::stopBackgroundMusic()
{
    tellDevice(&AudioDevice::stopMusic);
}

void Audio::pauseBackgroundMusic()
{
    tellDevice(&AudioDevice::setMusicPaused, true);
}

void Audio::resumeBackgroundMusic()
{
    tellDevice(&AudioDevice::setMusicPaused, false);
}

void Audio::setEffectsVolume(float volume)
{
    // The volume is clamped before it is stored, so the getter and the device see the same value:
    // 1.5 becomes 1. It is stored even when no activity is there to hear it.
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    tellDevice(&AudioDevice::setEffectsVolume, m_effectsVolume);
}

void Audio::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    tellDevice(&AudioDevice::setMusicVolume, m_musicVolume);
}

} // namespace doraven
