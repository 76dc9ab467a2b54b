#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace doraven {

/// What a phone would know of itself, for the activities that run on something else.
struct Device {
    /// In pixels, on either side of a screen or a window.
    static constexpr int kSmallestSide = 160;

    /// In pixels.
    Size screen{1024, 600};
    std::string store = "PlayStore";
    /// The folder of the saved files and the stored settings.
    std::string home;
    std::string resources;
    /// With none, the device is offline.
    std::string contentUrl;
};

/// Finds the resources, makes the home folder and tries whether it can be written. Answers what is wrong, if anything.
std::optional<std::string> prepareFolders(Device& device);

} // namespace doraven
