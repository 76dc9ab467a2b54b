#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

TemporaryFolder::TemporaryFolder() : m_path(testing::TempDir() + "doraven-XXXXXX")
{
    EXPECT_NE(mkdtemp(m_path.data()), nullptr);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace doraven::test
