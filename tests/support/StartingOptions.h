#pragma once

#include "host/headless/HeadlessActivity.h"
#include "support/Folders.h"

#include <ctime>

namespace doraven::test {

/// Noon on 15 June 2024, in UTC.
inline constexpr std::time_t kFirstDay = 1'718'452'800;

/// A device that plays in `home` with the built resources, from a fixed seed, on the first day.
inline HeadlessOptions startingOptions(const std::string& home)
{
    HeadlessOptions options;
    options.home = home;
    options.resources = resourceFolder();
    options.seed = 1;
    options.startTime = kFirstDay;
    return options;
}

} // namespace doraven::test
