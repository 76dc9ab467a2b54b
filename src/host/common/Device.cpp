#include "host/common/Device.h"

#include "engine/platform/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace doraven {
namespace {

namespace fs = std::filesystem;

/// A file by which the resources are known.
constexpr const char* kLandmark = "Roboto-Bold.ttf";

fs::path programFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

/// Permissions alone do not tell: root may write anywhere, except on a file system that takes no files.
std::error_code tryWriting(const std::string& folder)
{
    std::string path = folder + "/probe-XXXXXX";
    const int file = mkstemp(path.data());
    if (file < 0)
        return {errno, std::generic_category()};
    close(file);
    unlink(path.c_str());
    return {};
}

std::optional<std::string> prepareHome(std::string& home)
{
    std::error_code error;
    fs::create_directories(home, error);
    if (!error)
        error = tryWriting(home);
    const fs::path fullPath = error ? fs::path() : fs::canonical(home, error);
    if (error)
        return "cannot save in the folder " + home + ": " + error.message();
    home = fullPath;
    return std::nullopt;
}

/// The resources that lie beside the running program, or where they are installed along with it.
std::optional<std::string> findResources()
{
    for (const char* place : {"resources", DORAVEN_INSTALLED_RESOURCES}) {
        const fs::path folder = (programFolder() / place).lexically_normal();
        if (files::exists(folder / kLandmark))
            return folder;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> prepareFolders(Device& device)
{
    const std::optional<std::string> resources = findResources();
    if (!resources)
        return "the game's resources are missing from " + (programFolder() / "resources").string();
    device.resources = *resources;
    return prepareHome(device.home);
}

} // namespace doraven
