#pragma once

#include "common/Build.h"
#include "players/Kit.h"

#include <string>

namespace contentgen::players {

enum class Headwear { None, Helmet, Cap, SunHat };
enum class HairStyle { Short, Quiff, Curls, Long };
enum class Whiskers { None, Moustache, Beard };

/// What a figure wears and carries, and its build.
struct Outfit {
    /// Reads an entry of players/outfits.json, whose own colours, if it has any, replace those of `kit`.
    static Outfit load(const Path& content, const std::string& name, const Kit& kit = {});

    Kit kit;
    Headwear headwear = Headwear::None;
    HairStyle hair = HairStyle::Short;
    Whiskers whiskers = Whiskers::None;
    bool batting = false; ///< Pads, gloves and a bat.
    bool longSleeves = false;
    bool numbered = true;
    bool sunglasses = false;
    bool whistle = false;
    bool ballHead = false; ///< The head is a cricket ball.
    bool distant = false;  ///< Drawn a few dozen pixels high: bold features, and a shadow at the feet.
    float headSize = 1;
    float paunch = 0; ///< Metres added to the waist.
    float bulk = 0;   ///< Metres added all over, below the head.
};

} // namespace contentgen::players
