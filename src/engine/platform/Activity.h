#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace doraven {

/// A static method of the activity, with its signature as the Java virtual machine writes it. Every argument is a
/// text, and the result is nothing or a truth value.
struct ActivityMethod {
    const char* name;
    const char* signature;
};

/// Shows a title and a text with one button. The engine's own call; the game declares the ones that it makes.
inline constexpr ActivityMethod kShowMessageBox{"showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"};

/// Plays sound files, each given by its full path.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// The types of the stored settings.
enum class SettingType { boolean, integer, floating, string };

/// One setting as it is stored: a flag as "true" or "false", a number in decimal.
struct StoredSetting {
    std::string key;
    SettingType type;
    std::string value;
};

/// Settings that the activity keeps for the game, typed and by name.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The value as text, whatever its type; empty when the store lacks the key.
    virtual std::optional<std::string> read(std::string_view key) = 0;
    /// Answers true once all of them are kept for good; after false, the game offers them all again later.
    virtual bool write(std::span<const StoredSetting> settings) = 0;
};

/// The owner of the window, the dialogs and the sound: all that the game knows of the machine it runs on.
class Activity {
public:
    virtual ~Activity() = default;

    /// Empty when the activity lacks the method; otherwise its result, which is false for a method that has none.
    virtual std::optional<bool> call(const ActivityMethod& method, std::span<const std::string> arguments) = 0;
    virtual AudioDevice& audioDevice() = 0;
    /// Null when the activity keeps no settings, and the game keeps them in a file of its own.
    virtual SettingsStore* settingsStore() { return nullptr; }
};

/// The host sets its activity before the game starts and clears it before the activity goes.
void setActivity(Activity* activity);
Activity* currentActivity();

/// A method that the activity lacks does nothing and answers false.
bool callActivity(const ActivityMethod& method, std::initializer_list<std::string> arguments = {});

/// Returns at once; the game runs on behind the box.
void showMessageBox(const std::string& text, const std::string& title);

} // namespace doraven
