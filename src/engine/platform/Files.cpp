/*
 * Reads, maps and replaces whole files. A save goes to a partial file beside the target, is
 * synced, and only then takes the target's name by a rename, after which the folder is synced too.
 * Each step that changes the disk first asks the operation gate, and a refusal looks like a failed
 * system call. The reason for a failure travels in `errno` up to the warning in `write`, so the
 * code between must not disturb it.
 */
#include "engine/platform/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace doraven::files {
namespace {

constexpr const char* kPartialSuffix = ".partial";

std::function<bool(Operation, const std::string&)> operationGate;

bool mayDo(Operation operation, const std::string& path)
{
    if (!operationGate || operationGate(operation, path))
        return true;
    // Gives a refused step an error code, as a real disk failure would, for the warning that
    // `write` logs.
    errno = EIO;
    return false;
}

// Owns one open file and closes it at the end of its scope. Opening may fail, so test it before
// use.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor()
    {
        // Closing can change `errno`, which `write` reads only after this object is gone.
        const int error = errno;
        if (m_number >= 0)
            ::close(m_number);
        errno = error;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return m_number >= 0; }
    int number() const { return m_number; }

    /// Nothing unless a regular file is open.
    std::optional<size_t> fileSize() const
    {
        struct stat status {};
        if (::fstat(m_number, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return static_cast<size_t>(status.st_size);
    }

private:
    int m_number;
};

bool writeAll(const Descriptor& file, std::string_view bytes)
{
    // A write may take only part of the bytes, so the rest is offered again. A count of zero ends
    // the loop as a failure, since it might otherwise never end.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(file.number(), bytes.data(), bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes)
{
    if (!mayDo(Operation::create, path))
        return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename in `write`; otherwise a power cut could leave the new
    // name on content that never reached the disk.
    return file && mayDo(Operation::write, path) && writeAll(file, bytes) && mayDo(Operation::sync, path) &&
           ::fsync(file.number()) == 0;
}

/// The rename has already happened for every reader, and some file systems cannot sync a folder, so a failure here
/// is not one of the rename.
void syncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (const Descriptor folder(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY); folder)
        ::fsync(folder.number());
}

} // namespace

bool exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(const std::string& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before `fileSize` could
    // refuse it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    const std::optional<size_t> size = file.fileSize();
    if (!size)
        return std::nullopt;

    std::string bytes(*size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.number(), &bytes[filled], bytes.size() - filled));
        // The file became shorter after its size was taken, or reading failed; part of a file is
        // never returned.
        if (count <= 0)
            return std::nullopt;
        filled += static_cast<size_t>(count);
    }
    return bytes;
}

Mapping::Mapping(const std::string& path)
{
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    // An unreadable or empty file gives size 0, which mmap refuses, so the mapping stays empty. A
    // mapping that succeeds outlives the descriptor.
    const size_t size = file.fileSize().value_or(0);
    if (void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.number(), 0); start != MAP_FAILED) {
        m_start = start;
        m_size = size;
    }
}

Mapping::~Mapping()
{
    if (m_start)
        ::munmap(m_start, m_size);
}

bool write(const std::string& path, std::string_view bytes)
{
    const std::string partial = path + kPartialSuffix;
    if (writeAndSync(partial, bytes) && rename(partial, path))
        return true;
    // Logged before the partial file is removed, because the removal may change `errno`.
    logWarning("cannot save %s: %s", path.c_str(), std::generic_category().message(errno).c_str());
    remove(partial);
    return false;
}

bool rename(const std::string& from, const std::string& to)
{
    if (!mayDo(Operation::rename, to) || std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    syncFolderOf(to);
    return true;
}

bool remove(const std::string& path)
{
    return mayDo(Operation::remove, path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

void setOperationGate(std::function<bool(Operation, const std::string&)> gate)
{
    operationGate = std::move(gate);
}

} // namespace doraven::files
