#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace contentgen {

using Path = std::filesystem::path;

/// The folders that a step works in.
struct Build {
    Path content;   ///< The sources.
    Path resources; ///< What the game loads.
    Path work;      ///< What one step leaves for another, and the contact sheets.
};

/// Every picture exists once in each set.
struct PictureSet {
    std::string_view folder;
    int scale; ///< Pixels to a point of the 480x320 design.
};

inline constexpr std::array<PictureSet, 2> kPictureSets = {{{"iphone", 1}, {"iphonehd", 2}}};

/// Stops the build, naming the file at fault and the reason.
class ContentError : public std::runtime_error {
public:
    ContentError(const Path& file, const std::string& reason) : std::runtime_error(file.string() + ": " + reason) {}
};

} // namespace contentgen
