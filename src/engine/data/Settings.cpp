#include "engine/data/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/data/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"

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

} // namespace

Settings& Settings::sharedSettings()
{
    return shared<Settings>();
}

Settings::Settings() : m_path(FileUtils::sharedFileUtils().writablePath() + kFileName), m_values(loadValues(m_path)) {}

const Value& Settings::find(std::string_view key)
{
    if (const auto legacyValue = m_legacy ? m_legacy->find(key) : std::nullopt) {
        m_values.set(key, *legacyValue);
        m_unsaved = true;
        // The old copy goes only once the new one is safe.
        if (flush())
            m_legacy->forget(key);
    }
    return m_values[key];
}

bool Settings::has(std::string_view key)
{
    return find(key).isText();
}

bool Settings::getBool(std::string_view key, bool fallback)
{
    const Value& value = find(key);
    return value.isText() ? value.text() == "true" || value.text() == "1" : fallback;
}

int Settings::getInt(std::string_view key, int fallback)
{
    const Value& value = find(key);
    return value.isText() ? value.toInt() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback)
{
    const Value& value = find(key);
    return value.isText() ? value.toFloat() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    const Value& value = find(key);
    return value.isText() ? value.text() : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void Settings::setFloat(std::string_view key, float value)
{
    std::array<char, 32> digits{};
    setString(key, {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void Settings::setString(std::string_view key, std::string_view value)
{
    if (m_legacy)
        m_legacy->forget(key);
    if (const Value& old = m_values[key]; old.isText() && old.text() == value)
        return;
    m_values.set(key, value);
    m_unsaved = m_changed = true;
}

bool Settings::flush()
{
    m_changed = false;
    if (m_unsaved)
        m_unsaved = !files::write(m_path, toStyledJson(m_values));
    return !m_unsaved;
}

void Settings::flushChanges()
{
    if (m_changed)
        flush();
}

} // namespace doraven
