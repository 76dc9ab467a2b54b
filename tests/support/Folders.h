#pragma once

#include <string>

namespace doraven::test {

/// None of these ends in a slash.
std::string sourceFolder();
std::string binaryFolder();
std::string resourceFolder();

/// An empty folder that is removed, with all that is in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

} // namespace doraven::test
