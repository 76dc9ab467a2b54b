#pragma once

#include "engine/platform/Activity.h"

#include <jni.h>

namespace doraven {

/// The Android activity, reached through the static methods of its class. A method that is missing does nothing, and
/// one that throws answers false; neither leaves an exception pending or a reference behind.
class JavaActivity final : public Activity, private AudioDevice, private SettingsStore {
public:
    /// Only the library's load hook can be sure of finding the class.
    JavaActivity(JavaVM& machine, JNIEnv& env);

    std::optional<bool> call(const ActivityMethod& method, std::span<const std::string> arguments) override;
    AudioDevice& audioDevice() override { return *this; }
    /// Null, as is said once in the log, when the class lacks a method of the store.
    SettingsStore* settingsStore() override;

private:
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    void stopEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

    std::optional<std::string> read(std::string_view key) override;
    bool write(std::span<const StoredSetting> settings) override;

    /// Null, with no exception pending, when the class lacks the method.
    jmethodID find(JNIEnv& env, const ActivityMethod& method) const;

    /// The method's arguments are the texts and then, if it takes one more, `last`.
    std::optional<bool> invoke(const ActivityMethod& method, std::span<const std::string> texts, jvalue last = {});

    JavaVM& m_machine;
    /// Null when there is no such class. It is held for as long as the process runs.
    jclass m_class = nullptr;
    /// Whether the class has the methods of the store, once it has been asked.
    std::optional<bool> m_keepsSettings;
};

} // namespace doraven
