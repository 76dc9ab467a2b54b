#pragma once

#include "core/Team.h"

#include <string>
#include <string_view>
#include <vector>

namespace doraven {

inline constexpr char kCountriesFile[] = "level1.json";
inline constexpr char kIplTeamsFile[] = "ipl.json";
inline constexpr char kDodTeamsFile[] = "dod.json";

/// The sides of one of the three team files. A file is an array whose first entry holds the "teams" and whose second
/// holds the "lastUpdated" date.
struct TeamFile {
    static TeamFile loadShipped(std::string_view name);

    /// Reads the document of the file `name`. A side that cannot be used is left out, with a warning.
    static TeamFile fromDocument(const Value& document, std::string_view name);

    /// Whether every side of `shipped`, which the menus offer, is among its own. A further side that was left out
    /// costs the game nothing.
    bool canStandInFor(const TeamFile& shipped) const;

    std::vector<TeamPtr> teams;
    /// As "%Y-%m-%d", so that the later date is the greater text.
    std::string lastUpdated;
};

/// The shipped file, unless the saved copy has a later date and can stand in for it.
TeamFile getUpdatedDataFromJson(std::string_view name);

} // namespace doraven
