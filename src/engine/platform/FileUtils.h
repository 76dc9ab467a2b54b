#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// Where the game's files are: the resources that ship with it, and the folder that it saves in.
class FileUtils {
public:
    static FileUtils& sharedFileUtils();

    /// The host names both folders before the game starts.
    void setResourceFolder(std::string folder);
    void setWritableFolder(std::string folder);

    /// Ends in a slash.
    const std::string& writablePath() const { return m_writablePath; }

    /// Folders within the resources that are tried, in this order, before the resource folder itself.
    void setSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }

    /// The full path of a resource, or an empty text when there is none. A name that is a full path stands for itself.
    std::string fullPath(std::string_view name) const;

    /// A resource that cannot be read is logged as a warning.
    std::optional<std::string> readResource(std::string_view name) const;

private:
    std::string m_resourcePath;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

} // namespace doraven
