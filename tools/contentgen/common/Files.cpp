/*
 * Reads and writes whole files as raw bytes, turning a failure to open or write into a
 * ContentError that names the file.
 */
#include "common/Files.h"

#include <fstream>
#include <sstream>

namespace contentgen {

std::string readFile(const Path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void makeWayFor(const Path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
}

void writeFile(const Path& file, std::string_view bytes)
{
    makeWayFor(file);
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so that the test below also catches an error that
    // shows only then.
    stream.close();
    if (!stream)
        throw ContentError(file, "cannot be written");
}

} // namespace contentgen
