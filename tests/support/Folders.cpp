/*
 * Gives tests the folders fixed at build time, and a temporary one that lasts as long as its
 * object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace doraven::test {

std::string sourceFolder()
{
    return DORAVEN_SOURCE_DIR;
}

std::string binaryFolder()
{
    return DORAVEN_BINARY_DIR;
}

std::string resourceFolder()
{
    return DORAVEN_RESOURCES;
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "doraven-XXXXXX")
{
    // Replaces the X's in `m_path` itself with the name made.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace doraven::test
