#pragma once

#include "engine/scene/Sprite.h"

#include <functional>

namespace doraven {

/// Up to three stars on a tile, shown as flaming balls on their base.
class StarRating : public Sprite {
public:
    static constexpr float kSecondsPerStar = 0.5f;

    /// Where the base stands on a tile.
    static Point placeOn(const Node& tile);

    /// An empty base.
    StarRating();

    /// Adds balls, at once and silently, until there are this many.
    void showStars(int stars);
    /// Adds one ball, with its sound.
    void addRating();
    /// Adds a ball with its sound at every step until there are this many, and calls `whenDone` one step later.
    void countUpTo(int stars, std::function<void()> whenDone);

private:
    int m_stars = 0;
};

} // namespace doraven
