#pragma once

#include "layout/MenuScreenId.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace doraven::test {

/// How a run of the monkey went.
struct Report {
    /// The first thing that went wrong, which ended the run, with its step and place.
    std::optional<std::string> fault;
    int64_t steps = 0;
    int64_t frames = 0;
    int starts = 0;
    int balls = 0;
    /// The screens that were on stage, and the classes of all screens, matches and overlays that were shown.
    std::set<MenuScreenId> screens;
    std::set<std::string> layers;
    /// The analytics events, which tell how far he came in each mode.
    std::set<std::string> events;

    /// The classes of the screens that a player can reach and that were not shown.
    std::set<std::string> screensNotReached() const;
};

} // namespace doraven::test
