/*
 * Replaces two files as one step, with the pending copy of the second file as the mark of a
 * commit.
 */
#include "core/tournament/FilePair.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace doraven {
namespace {

std::string pending(const std::string& path)
{
    return path + ".pending";
}

bool moveIntoPlace(const std::string& path)
{
    // A missing pending file counts as moved already, so settle can be repeated after a kill
    // between the two moves.
    if (!files::exists(pending(path)) || files::rename(pending(path), path))
        return true;
    logWarning("cannot replace %s", path.c_str());
    return false;
}

} // namespace

FilePair::FilePair(std::string firstPath, std::string secondPath)
    : m_first(std::move(firstPath)), m_second(std::move(secondPath))
{
}

bool FilePair::write(std::string_view first, std::string_view second) const
{
    // An earlier commit must be out of the way, or its second file would vouch for this write's first.
    if (!settle() || !files::write(pending(m_first), first) || !files::write(pending(m_second), second))
        return false;
    // A failed move does not undo the commit: latest goes on reading the pending files.
    settle();
    return true;
}

bool FilePair::settle() const
{
    // The second file moves last, because its pending copy is the mark that the first may still
    // need moving.
    return !isCommitPending() || (moveIntoPlace(m_first) && moveIntoPlace(m_second));
}

bool FilePair::isCommitPending() const
{
    return files::exists(pending(m_second));
}

std::string FilePair::latest(const std::string& path) const
{
    return isCommitPending() && files::exists(pending(path)) ? pending(path) : path;
}

} // namespace doraven
