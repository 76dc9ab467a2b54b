#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace contentgen {
class Source;
}

namespace contentgen::players {

/// Which colour of a kit multiplies a surface.
enum class Tint { None, Skin, Hair, Cap, Pants, Shirt, Sleeve };

/// Red, green and blue from 0 to 1. Unless told otherwise, the colours of the game's own side.
struct Kit {
    glm::vec3 skin{0.87f, 0.63f, 0.45f};
    glm::vec3 hair{0.23f, 0.15f, 0.10f};
    glm::vec3 cap{1.00f, 0.76f, 0.20f};
    glm::vec3 pants{0.13f, 0.33f, 0.80f};
    glm::vec3 shirt{0.15f, 0.42f, 0.93f};
    glm::vec3 sleeve{1.00f, 0.76f, 0.20f};

    /// The kit that leaves every surface grey.
    static Kit white();

    /// This kit with the colours that `source` gives under "skin", "hair", "cap", "pants", "shirt" and "sleeve".
    Kit with(const Source& source) const;

    glm::vec3 colour(Tint tint) const;
};

/// The pieces of a figure that can go to different layers.
enum class Part : uint8_t {
    Nothing,
    Cap,
    Grille,
    Glint, ///< Of light on a helmet, which stays white in any kit.
    Hair,
    Face,
    Eyes, ///< And the teeth.
    Shirt,
    Print, ///< The collar and whatever else on the shirt keeps its own colour.
    LeftSleeve,
    RightSleeve,
    LeftArm,
    RightArm,
    LeftGlove,
    RightGlove,
    LeftLeg,
    RightLeg,
    LeftPad,
    RightPad,
    LeftBoot,
    RightBoot,
    Bat,
    Ball,
    Shadow,
};
inline constexpr size_t kPartCount = static_cast<size_t>(Part::Shadow) + 1;

Tint tintOf(Part part);

/// The tint that `name` gives: "none", or one of the colours that `Kit::with` reads.
Tint tintNamed(const Source& name);

} // namespace contentgen::players
