/*
 * Resolves resource names to full paths by looking for a regular file at each candidate, and reads
 * resources through that search. Both folders are stored with a final slash, so that names can be
 * appended directly.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/platform/Files.h"

namespace doraven {
namespace {

std::string withFinalSlash(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

FileUtils& FileUtils::sharedFileUtils()
{
    return shared<FileUtils>();
}

void FileUtils::setResourceFolder(std::string folder)
{
    m_resourcePath = withFinalSlash(std::move(folder));
}

void FileUtils::setWritableFolder(std::string folder)
{
    m_writablePath = withFinalSlash(std::move(folder));
}

std::string FileUtils::fullPath(std::string_view name) const
{
    const std::string file(name);
    if (file.starts_with('/'))
        return files::exists(file) ? file : std::string();
    // The first match wins, so a file in an earlier folder hides one of the same name in later
    // folders and in the resource folder.
    for (const std::string& folder : m_searchPaths)
        if (std::string path = (m_resourcePath + folder).append("/").append(file); files::exists(path))
            return path;
    const std::string path = m_resourcePath + file;
    return files::exists(path) ? path : std::string();
}

std::optional<std::string> FileUtils::readResource(std::string_view name) const
{
    // A name that is not found gives an empty path, which cannot be opened, so missing and
    // unreadable files share one warning.
    std::optional<std::string> bytes = files::read(fullPath(name));
    if (!bytes)
        logWarning("missing file %s", std::string(name).c_str());
    return bytes;
}

} // namespace doraven
