#pragma once

#include <string_view>

namespace doraven {

/// Sound effects and one piece of background music, by their resource names, played on the activity's device.
class Audio {
public:
    static Audio& sharedAudio();

    void preloadEffect(std::string_view name);
    void playEffect(std::string_view name);
    void stopEffect(std::string_view name);

    /// So that playing it later does not wait for the file.
    void preloadBackgroundMusic(std::string_view name);
    void playBackgroundMusic(std::string_view name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    /// Volumes are kept between 0 and 1, and start at 1.
    void setEffectsVolume(float volume);
    void setBackgroundMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    float backgroundMusicVolume() const { return m_musicVolume; }

private:
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

inline void playEffect(std::string_view name)
{
    Audio::sharedAudio().playEffect(name);
}

} // namespace doraven
