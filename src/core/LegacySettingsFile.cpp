#include "core/LegacySettingsFile.h"

#include "engine/base/Log.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"

#include <tinyxml.h>

#include <algorithm>
#include <string_view>

namespace doraven {
namespace {

/// A settings file is two levels deep. The parser descends one call for each level, so a file nested far deeper
/// would overrun the stack.
constexpr int kDeepestNesting = 8;

/// How deep the elements of an XML text are nested, counting each tag that opens and does not close itself.
int nestingOf(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    for (size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
        const size_t end = text.find('>', start);
        const std::string_view tag = text.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        if (tag.starts_with('/'))
            --depth;
        else if (!tag.starts_with('?') && !tag.starts_with('!') && !tag.ends_with('/'))
            deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

/// The root element holds one element for each key, with the value as its text.
class LegacySettingsFile : public LegacySettings {
public:
    explicit LegacySettingsFile(std::string path) : m_path(std::move(path)) {}

    /// Answers whether the file holds any setting.
    bool load()
    {
        const std::optional<std::string> text = files::read(m_path);
        if (!text)
            return false;
        if (nestingOf(*text) > kDeepestNesting) {
            logWarning("the old settings %s are skipped: they are nested too deep", m_path.c_str());
            return false;
        }
        m_document.Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (m_document.Error() || !m_document.RootElement()) {
            logWarning("the old settings %s are skipped: %s", m_path.c_str(), m_document.ErrorDesc());
            return false;
        }
        if (isEmpty())
            files::remove(m_path);
        return !isEmpty();
    }

    std::optional<std::string> find(std::string_view key) override
    {
        const TiXmlElement* element = elementFor(key);
        if (!element)
            return std::nullopt;
        return element->GetText() ? element->GetText() : "";
    }

    void forget(std::span<const std::string> keys) override
    {
        bool removed = false;
        for (const std::string& key : keys) {
            if (TiXmlElement* element = elementFor(key))
                removed = m_document.RootElement()->RemoveChild(element) || removed;
        }
        if (removed)
            save();
    }

private:
    bool isEmpty() const { return !m_document.RootElement()->FirstChildElement(); }

    TiXmlElement* elementFor(std::string_view key)
    {
        return m_document.RootElement()->FirstChildElement(std::string(key).c_str());
    }

    bool save()
    {
        if (isEmpty())
            return files::remove(m_path);
        TiXmlPrinter printer;
        m_document.Accept(&printer);
        return files::write(m_path, printer.CStr());
    }

    std::string m_path;
    TiXmlDocument m_document;
};

} // namespace

void initXMLFilePathAndroid(const std::string& folder)
{
    auto file = std::make_unique<LegacySettingsFile>(folder + "/UserDefault2.xml");
    if (file->load())
        settings().setLegacySettings(std::move(file));
}

} // namespace doraven
