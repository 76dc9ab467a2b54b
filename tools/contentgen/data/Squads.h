#pragma once

#include "common/Build.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

class Source;

inline constexpr int kBowlersInSide = 5;
inline constexpr std::array<std::string_view, 6> kBowlingStyles = {"fast",   "fastInSwing", "fastOutSwing",
                                                                   "medium", "legSpin",     "offSpin"};

/// Colours are red, green and blue from 0 to 1.
struct Kit {
    glm::vec3 shirt, sleeves, pants, cap, skin, hair;
};

struct Cricketer {
    std::string firstName;
    std::string lastName;
    glm::vec3 skin;
    std::string batHand;
    std::string bowlHand;
    std::string bowlStyle;
    int bowlingSlot; ///< From 1; 0 for one who does not bowl.
};

/// A side in the kit that it wears in one competition.
struct Side {
    std::string name;
    std::string shortName;
    Kit kit;
    std::vector<Cricketer> players; ///< In batting order.
};

/// The sides of each competition, in the order of content/teams/competitions.json.
struct Competitions {
    std::string lastUpdated;
    std::vector<Side> ladder, worldCup, ipl, dod;
};

Competitions loadCompetitions(const Build& build);

/// The short form of a player's name that the team files give beside the whole one, such as "B Wekesa".
std::string initialledName(const std::string& firstName, const std::string& lastName);

/// The text of `value`, which must be one of `kBowlingStyles`.
std::string readBowlingStyle(const Source& value);

} // namespace contentgen
