/*
 * Translates the enumerations to the words used in the data and back. Each reverse lookup compares
 * with the names that the forward function gives, so a word is written in one place only.
 */
#include "core/GameTypes.h"

#include <array>

namespace doraven {

const char* handName(Hand hand)
{
    return hand == Hand::left ? "left" : "right";
}

Hand handFromName(std::string_view name)
{
    return name == handName(Hand::left) ? Hand::left : Hand::right;
}

const char* shotSideName(ShotSide side)
{
    // In the order of `ShotSide`, whose number is the index.
    constexpr std::array kNames{"None", "Left", "Right"};
    return kNames[static_cast<size_t>(side)];
}

ShotSide shotSideFromName(std::string_view name)
{
    for (const ShotSide side : {ShotSide::left, ShotSide::right}) {
        if (name == shotSideName(side))
            return side;
    }
    return ShotSide::none;
}

const char* bowlerStyleName(BowlerType type)
{
    // Indexed by `BowlerType`; the last, empty name belongs to `kBowlerNone`.
    constexpr std::array kNames{"fast", "fastInSwing", "fastOutSwing", "medium", "offSpin", "legSpin", ""};
    return kNames[type];
}

std::optional<BowlerType> bowlerStyleFromName(std::string_view name)
{
    // `kBowlerNone` is left out, so an empty text gives no style instead of matching its empty
    // name.
    for (int style = 0; style < kBowlerStyleCount; ++style) {
        if (name == bowlerStyleName(static_cast<BowlerType>(style)))
            return static_cast<BowlerType>(style);
    }
    return std::nullopt;
}

} // namespace doraven
