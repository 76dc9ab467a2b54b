#pragma once

#include "grounds/Layers.h"

namespace contentgen::grounds {

/// The light that falls on a part of a stand, and the air that it is seen through.
struct Lighting {
    Colour light;
    Colour shadow;
    float shade; ///< From 0 in the open to 1 in full shadow.

    Colour on(Colour colour) const { return glm::mix(colour * light, shadow, shade); }
};

/// What a banner in the crowd says, and in which colours.
struct Slogan {
    std::string text;
    Colour cloth;
    Colour ink;
};

/// Paints spectators and what they bring, in the colours of a venue's "crowd". All sizes follow `metre`, the design
/// points to a metre where they sit.
class Crowd {
public:
    explicit Crowd(Easel& easel);

    /// A colour for a block of supporters to wear.
    Colour pickTeam();

    void paintSpectator(Point seat, float metre, Colour team, const Lighting& lighting);
    void paintFlag(Point foot, float metre, Colour team, const Lighting& lighting);
    void paintParasol(Point foot, float metre, const Lighting& lighting);
    /// A hand-made banner hung with its middle on `ring` at `bearing`.
    void paintBanner(Ring ring, float bearing, const Lighting& lighting);

private:
    Brush& m_brush;
    Dice& m_dice;
    std::vector<Colour> m_teams;
    std::vector<Colour> m_clothes;
    std::vector<Slogan> m_slogans;
    float m_loyalty;
    size_t m_bannersHung = 0;
};

} // namespace contentgen::grounds
