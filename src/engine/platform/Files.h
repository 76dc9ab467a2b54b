#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by their full paths. Any thread may use these.
namespace doraven::files {

/// True for a regular file only.
bool exists(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// A file's bytes without a copy of them: only those that are looked at are read. For large files that nothing
/// changes in place.
class Mapping {
public:
    explicit Mapping(const std::string& path);
    ~Mapping();
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    /// Empty when the file cannot be read.
    std::string_view bytes() const { return {static_cast<const char*>(m_start), m_size}; }

private:
    void* m_start = nullptr;
    size_t m_size = 0;
};

/// Writes a temporary file, syncs it and renames it to `path`, so that after a failure or a kill at any moment the
/// path holds either its old or its new content. A failure is logged as a warning.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

/// Replaces `to`, durably.
[[nodiscard]] bool rename(const std::string& from, const std::string& to);

/// True when the file is gone afterwards, whether or not it was there.
bool remove(const std::string& path);

/// The system calls by which `write`, `rename` and `remove` change the disk.
enum class Operation { create, write, sync, rename, remove };

/// Lets a test fail those calls, or stop at them: each is made only if `gate` answers true.
void setOperationGate(std::function<bool(Operation, const std::string& path)> gate);

} // namespace doraven::files
