#pragma once

#include "core/Player.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

class Value;

/// One side of a team file.
class Team {
public:
    static constexpr int kPlayerCount = 11;
    static constexpr int kBowlerCount = 5;

    /// A side that could not play a match gives null, and a warning that names it and says why.
    static std::shared_ptr<Team> fromDictionary(const Value& dictionary);

    /// Any style but the five others is leg spin.
    static BowlerType setBowlerType(std::string_view style);

    std::string name;
    std::string shortName;
    int rank = 0;
    /// In batting order; at least `kPlayerCount`.
    std::vector<PlayerPtr> players;
    /// By bowling slot. Each is one of `players`.
    std::array<PlayerPtr, kBowlerCount> bowlers;
};

using TeamPtr = std::shared_ptr<Team>;

} // namespace doraven
