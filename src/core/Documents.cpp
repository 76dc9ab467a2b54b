/*
 * Fetches JSON text from a saved copy or a resource, parses it into a `Value`, and writes a
 * `Value` back as indented text. Loading and parsing are separate steps, which the caller joins.
 */
#include "core/Documents.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Activity.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"

namespace doraven {

std::string savedPath(std::string_view name)
{
    // Nothing is put between folder and name, so the separator must already end the writable path.
    return FileUtils::sharedFileUtils().writablePath() + std::string(name);
}

std::string getDataFromJson(std::string_view resourceName)
{
    return FileUtils::sharedFileUtils().readResource(resourceName).value_or("");
}

std::string getDataFromJson(std::string_view resourceName, std::string_view savedName)
{
    return getDataFromJsonAt(resourceName, savedPath(savedName));
}

std::string getDataFromJsonAt(std::string_view resourceName, const std::string& savedFile)
{
    // The resource stands in only for a saved copy that does not exist. One that exists but cannot
    // be read gives an empty text.
    return files::exists(savedFile) ? files::read(savedFile).value_or("") : getDataFromJson(resourceName);
}

Value parseDocument(std::string_view text)
{
    const ParsedJson parsed = parseJson(text);
    if (!parsed.errors.empty())
        showMessageBox(parsed.errors, kErrorTitle);
    // The message box does not end the function, so the caller gets a root in either case.
    return parsed.root;
}

bool saveDataToJson(const Value& document, std::string_view name)
{
    return files::write(savedPath(name), toStyledJson(document));
}

void logData(const Value& document)
{
    logInfo("%s", toStyledJson(document).c_str());
}

} // namespace doraven
