#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace doraven {

inline constexpr char kPlayStore[] = "PlayStore";
inline constexpr char kAmazonStore[] = "AmazonStore";
inline constexpr char kSamsungStore[] = "SamsungStore";

inline constexpr char kPlayStorePage[] = "market://details?id=com.quorrin.doraven";

/// What the activity reports of the device. It comes before the launch, and so before there is a `GameState`.
struct DeviceInfo {
    static DeviceInfo& sharedInfo() { return shared<DeviceInfo>(); }

    std::string uniqueDeviceID;
    std::string appStoreInfo;
    /// Without a slash at its end.
    std::string filesavingPath;
};

} // namespace doraven
