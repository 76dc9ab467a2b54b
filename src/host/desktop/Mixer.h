#pragma once

#include "engine/platform/Activity.h"

#include <memory>

namespace doraven {

/// The machine's sound. Without a device it logs one line and stays silent.
class Mixer final : public AudioDevice {
public:
    Mixer();
    ~Mixer() override;

    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    void stopEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

private:
    struct Sounds;

    /// Null without a device.
    std::unique_ptr<Sounds> m_sounds;
};

} // namespace doraven
