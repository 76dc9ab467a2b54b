#pragma once

#include <string>
#include <string_view>

namespace doraven {

/// Two files that change together: after a failure or a kill at any moment, both are old or both are new.
///
/// The new contents are first written beside the files. The second of these pending files appears in one step, and
/// that is the commit: from then on the pending files count, and whoever finds them moves them into place.
class FilePair {
public:
    FilePair(std::string firstPath, std::string secondPath);

    /// Answers whether the new contents were committed; if not, a warning has been logged.
    bool write(std::string_view first, std::string_view second) const;

    /// Completes a committed write that was cut short. Answers false if it still cannot be completed.
    bool settle() const;

    /// Where the latest committed contents are to be read. The files need not exist.
    std::string firstPath() const { return latest(m_first); }
    std::string secondPath() const { return latest(m_second); }

private:
    bool isCommitPending() const;
    std::string latest(const std::string& path) const;

    std::string m_first;
    std::string m_second;
};

} // namespace doraven
