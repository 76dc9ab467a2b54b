#pragma once

#include "engine/data/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace doraven {

/// Settings that an earlier release kept elsewhere. Each moves into the store when its key is first read.
class LegacySettings {
public:
    virtual ~LegacySettings() = default;

    /// The value as text; a flag is "true" or "false".
    virtual std::optional<std::string> find(std::string_view key) = 0;
    virtual void forget(std::string_view key) = 0;
};

/// The stored settings: read from memory, and saved to one file in the writable folder by the end of the frame in
/// which they changed. A file that does not parse is kept beside as a copy, and the store starts empty.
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

    /// Saves now, if anything has changed. After a failure the old file stays and the next flush tries again.
    bool flush();
    /// The flush that ends each frame. It does not repeat a failed save until something else changes.
    void flushChanges();

    void setLegacySettings(std::unique_ptr<LegacySettings> legacy) { m_legacy = std::move(legacy); }

private:
    /// Takes the key over from the legacy settings the first time that it is read.
    const Value& find(std::string_view key);

    std::string m_path;
    Value m_values;
    std::unique_ptr<LegacySettings> m_legacy;
    /// The file lacks something that memory holds.
    bool m_unsaved = false;
    /// Something was set since the last flush.
    bool m_changed = false;
};

inline Settings& settings()
{
    return Settings::sharedSettings();
}

} // namespace doraven
