#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

/// The four classes of screen, from the smallest to the largest.
enum class Profile { k480x320, k800x480, k854x480, k1024x600 };

/// The measures from which all other layout values follow. The screens are designed for 480x320 points; each profile
/// scales that area to its full height and centres it.
struct Metrics {
    /// `windowWidth` is in points. The smallest profile widens its layout when it has to stand in on a larger window.
    Metrics(Profile chosen, float windowWidth);

    /// The seconds that one frame of the match's animation lasts.
    static constexpr float GAME_FPS = 1.0f / 38;
    static constexpr const char* FONT_TTF = "Roboto-Bold.ttf";

    Profile profile;
    float WINDOW_WIDTH, WINDOW_HEIGHT;
    /// From design points to layout points.
    float SCALE_FACTOR;
    /// The margins around the scaled design area.
    float SCREEN_OFFSET_X, SCREEN_OFFSET_Y;
    /// The scale at which pictures are drawn. The three larger profiles use the double-size set.
    float ASSETS_SCALE_FACTOR, ASSETS_SCALE_FACTOR_X, ASSETS_SCALE_FACTOR_Y;
    /// The scale of pictures that span the window's width, such as the tournament boards.
    float ASSETS_SCALE_FACTOR_X_TEMP;
    /// The small and the standard size of text.
    float FONT_SIZE_1, FONT_SIZE_2;

    bool isSmallest() const { return profile == Profile::k480x320; }
    bool isWidened() const { return isSmallest() && SCREEN_OFFSET_X > 0; }

    /// The point at these fractions of the layout's width and height.
    Point at(float x, float y) const { return {WINDOW_WIDTH * x, WINDOW_HEIGHT * y}; }
    Point centre() const { return at(0.5f, 0.5f); }

    /// A length of the design, in layout points.
    float scaled(float length) const { return length * SCALE_FACTOR; }
    /// A place in the design, scaled and centred.
    float designX(float x) const { return scaled(x) + SCREEN_OFFSET_X; }
    float designY(float y) const { return scaled(y) + SCREEN_OFFSET_Y; }
    Point design(float x, float y) const { return {designX(x), designY(y)}; }
    /// A length of the design in a picture's own pixels, for placing its children.
    float inPicture(float length) const { return isSmallest() ? length : 2 * length; }

    /// The value for this profile.
    template <class T>
    T pick(T for480x320, T for800x480, T for854x480, T for1024x600) const
    {
        const T values[] = {for480x320, for800x480, for854x480, for1024x600};
        return values[static_cast<int>(profile)];
    }
};

} // namespace doraven
