#pragma once

#include "engine/platform/Activity.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// Settings that an earlier release kept elsewhere. Each moves into the store when its key is first read.
class LegacySettings {
public:
    virtual ~LegacySettings() = default;

    /// The value as text; a flag is "true" or "false".
    virtual std::optional<std::string> find(std::string_view key) = 0;
    /// Lets go of all of them at once.
    virtual void forget(std::span<const std::string> keys) = 0;
};

/// The stored settings: each read from memory after its first read, and saved by the end of the frame in which it
/// changed. They are kept by the activity when it has a store for them, and otherwise in one file in the writable
/// folder; a file that does not parse is kept beside as a copy, and the settings start empty. A legacy value moves
/// into the store with the next save, and leaves the legacy settings at the end of the first frame by which the store
/// holds it, however many have moved in that frame.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    static Settings& sharedSettings();
    Settings();

    bool has(std::string_view key);
    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Saves now, if anything has changed. After a failure the store keeps what it had, and the next flush tries again.
    bool flush();
    /// The flush that ends each frame. It does not repeat a failed save until something else changes. Once the store
    /// holds everything, the legacy settings let go of what it has taken from them.
    void flushChanges();

    void setLegacySettings(std::unique_ptr<LegacySettings> legacy) { m_legacy = std::move(legacy); }

private:
    /// Empty when the key has no value. While the legacy settings hold the key, their value is taken over as `type`,
    /// unless the store holds one as well.
    const std::optional<std::string>& find(std::string_view key, SettingType type);
    void store(std::string_view key, SettingType type, std::string value);
    /// Into memory, and into the next save.
    void keep(std::string_view key, SettingType type, std::string value);
    /// The legacy settings lose the key once the store holds its value.
    void leaveLegacy(std::string_view key);

    /// The file of the game's own, when the activity keeps no settings.
    std::unique_ptr<SettingsStore> m_file;
    SettingsStore* m_store;
    /// Each key that has been read or set, with its value.
    std::map<std::string, std::optional<std::string>, std::less<>> m_values;
    /// What the store lacks that memory holds.
    std::vector<StoredSetting> m_unsaved;
    std::unique_ptr<LegacySettings> m_legacy;
    /// The keys that the legacy settings still hold and the store has taken, or is about to take.
    std::vector<std::string> m_leaving;
    /// Something was set since the last flush.
    bool m_changed = false;
};

inline Settings& settings()
{
    return Settings::sharedSettings();
}

} // namespace doraven
