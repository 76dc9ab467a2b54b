#pragma once

#include <array>

namespace doraven {

/// The countries that the player can bat for, in the order of their tiles.
inline constexpr std::array kCountries{"Australia",    "Bangladesh", "Canada",      "England",     "India",
                                       "Ireland",      "Kenya",      "Netherlands", "New Zealand", "Pakistan",
                                       "South Africa", "Sri Lanka",  "West Indies", "Zimbabwe"};

} // namespace doraven
