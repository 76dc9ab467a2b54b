#include "engine/data/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Shared.h"
#include "engine/data/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace doraven {
namespace {

constexpr const char* kDamagedSuffix = ".damaged";

Value loadValues(const std::string& path)
{
    if (!files::exists(path))
        return Value::dictionary();
    Value values = parseJson(files::read(path).value_or("")).root;
    if (values.isDictionary())
        return values;

    const std::string copy = path + kDamagedSuffix;
    if (files::rename(path, copy))
        logWarning("the settings are damaged; they are kept as %s", copy.c_str());
    else
        logWarning("the settings are damaged, and cannot be kept as %s", copy.c_str());
    return Value::dictionary();
}

/// All the settings in one file, which each save replaces whole.
class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)), m_values(loadValues(m_path)) {}

    std::optional<std::string> read(std::string_view key) override
    {
        const Value& value = m_values[key];
        return value.isText() ? std::optional(value.text()) : std::nullopt;
    }

    bool write(std::span<const StoredSetting> settings) override
    {
        for (const StoredSetting& setting : settings)
            m_values.set(setting.key, setting.value);
        return files::write(m_path, toStyledJson(m_values));
    }

private:
    std::string m_path;
    Value m_values;
};

SettingsStore* activityStore()
{
    Activity* activity = currentActivity();
    return activity ? activity->settingsStore() : nullptr;
}

/// With six decimals, as floats have always been written: 36 is "36.000000".
std::string decimal(float value)
{
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 6).ptr};
}

/// A text of the legacy settings as a value of that type.
std::string typed(const std::string& text, SettingType type)
{
    switch (type) {
    case SettingType::boolean:
        return text == "true" ? "true" : "false";
    case SettingType::integer:
        return std::to_string(leadingInt(text));
    case SettingType::floating:
        return decimal(leadingFloat(text));
    case SettingType::string:
        break;
    }
    return text;
}

} // namespace

Settings& Settings::sharedSettings()
{
    return shared<Settings>();
}

Settings::Settings() : m_store(activityStore())
{
    if (m_store)
        return;
    m_file = std::make_unique<SettingsFile>(FileUtils::sharedFileUtils().writablePath() + kFileName);
    m_store = m_file.get();
}

const std::optional<std::string>& Settings::find(std::string_view key, SettingType type)
{
    if (const auto known = m_values.find(key); known != m_values.end())
        return known->second;

    std::optional<std::string> value = m_store->read(key);
    if (const auto legacyValue = m_legacy ? m_legacy->find(key) : std::nullopt) {
        leaveLegacy(key);
        // The store holds the key as well only when the game ended after the store had taken it and before the legacy
        // copy could go. The store's value is then the newer: the game may have changed it since.
        if (!value) {
            keep(key, type, typed(*legacyValue, type));
            return m_values.find(key)->second;
        }
    }
    return m_values.emplace(key, std::move(value)).first->second;
}

bool Settings::has(std::string_view key)
{
    return find(key, SettingType::string).has_value();
}

bool Settings::getBool(std::string_view key, bool fallback)
{
    const std::optional<std::string>& value = find(key, SettingType::boolean);
    return value ? *value == "true" || *value == "1" : fallback;
}

int Settings::getInt(std::string_view key, int fallback)
{
    const std::optional<std::string>& value = find(key, SettingType::integer);
    return value ? leadingInt(*value) : fallback;
}

float Settings::getFloat(std::string_view key, float fallback)
{
    const std::optional<std::string>& value = find(key, SettingType::floating);
    return value ? leadingFloat(*value) : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    const std::optional<std::string>& value = find(key, SettingType::string);
    return value ? *value : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value)
{
    store(key, SettingType::boolean, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value)
{
    store(key, SettingType::integer, std::to_string(value));
}

void Settings::setFloat(std::string_view key, float value)
{
    store(key, SettingType::floating, decimal(value));
}

void Settings::setString(std::string_view key, std::string_view value)
{
    store(key, SettingType::string, std::string(value));
}

void Settings::store(std::string_view key, SettingType type, std::string value)
{
    leaveLegacy(key);
    keep(key, type, std::move(value));
}

void Settings::keep(std::string_view key, SettingType type, std::string value)
{
    auto known = m_values.find(key);
    if (known == m_values.end())
        known = m_values.emplace(key, std::nullopt).first;
    else if (known->second == value)
        return;
    known->second = value;

    StoredSetting setting{known->first, type, std::move(value)};
    const auto unsaved = std::ranges::find(m_unsaved, setting.key, &StoredSetting::key);
    if (unsaved == m_unsaved.end())
        m_unsaved.push_back(std::move(setting));
    else
        *unsaved = std::move(setting);
    m_changed = true;
}

bool Settings::flush()
{
    m_changed = false;
    if (!m_unsaved.empty() && m_store->write(m_unsaved))
        m_unsaved.clear();
    return m_unsaved.empty();
}

void Settings::leaveLegacy(std::string_view key)
{
    if (m_legacy && m_legacy->find(key) && std::ranges::find(m_leaving, key) == m_leaving.end())
        m_leaving.emplace_back(key);
}

void Settings::flushChanges()
{
    if (m_changed)
        flush();
    // Each save of the legacy settings may be a rewrite of a file, so there is one a frame at most, and the game may
    // end at any moment of it: before, the legacy settings still hold what the store lacks; after, the store has it.
    if (!m_leaving.empty() && m_unsaved.empty()) {
        m_legacy->forget(m_leaving);
        m_leaving.clear();
    }
}

} // namespace doraven
