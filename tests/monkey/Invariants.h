#pragma once

#include <map>
#include <optional>
#include <string>

namespace doraven::test {

struct Stage;

/// Says which of the things that must hold between any two frames does not.
std::optional<std::string> findBrokenInvariant(const Stage& stage);

/// What the player has achieved, as the running game knows it, by name.
using ProgressSheet = std::map<std::string, std::string>;
ProgressSheet careerInMemory();
ProgressSheet tournamentsInMemory();

} // namespace doraven::test
