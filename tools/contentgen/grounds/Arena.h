#pragma once

#include "common/Camera.h"
#include "grounds/Brush.h"

/// Where the parts of a ground are seen.
///
/// The game mirrors the pitch and the players for a left-hander but leaves the ground as it is. So the ground is seen
/// through the field's camera turned to look straight at the window's centre, halfway between the two pitches.
namespace contentgen::grounds {

inline constexpr Point kStageCentre{240, 160};
/// Wide enough for the widest layout profile.
inline constexpr glm::vec2 kStageSize{570, 320};
inline constexpr float kStageLeft = kStageCentre.x - kStageSize.x / 2;
inline constexpr float kStageRight = kStageCentre.x + kStageSize.x / 2;
inline constexpr float kHorizon = camera::kVanishingPoint.y;

inline constexpr float kPitchLength = 20.12f;
/// The bearing beyond which nothing of a ring is on the stage.
inline constexpr float kWidestBearing = 60;

/// Where a point of the field is seen, with x measured from the middle of the view.
inline Point seen(glm::vec3 point)
{
    point.x += camera::kEye.x;
    return camera::project(point) + Point(kStageCentre.x - camera::kVanishingPoint.x, 0);
}

/// The point of the ground that is seen at `point`, which must lie below the horizon.
inline glm::vec3 groundSeenAt(Point point)
{
    point.x += camera::kVanishingPoint.x - kStageCentre.x;
    return camera::groundAt(point) - glm::vec3(camera::kEye.x, 0, 0);
}

/// A level circle about the middle of the pitch. Bearings on it are in degrees to the right of straight ahead.
struct Ring {
    float radius;
    float height;

    Ring raised(float metres) const { return {radius, height + metres}; }

    glm::vec3 place(float bearing) const
    {
        const float angle = glm::radians(bearing);
        return {radius * std::sin(angle), height, kPitchLength / 2 + radius * std::cos(angle)};
    }

    Point at(float bearing) const { return seen(place(bearing)); }
    float pointsPerMetre(float bearing) const { return camera::pointsPerMetre(place(bearing).z); }
    float degreesPerMetre() const { return glm::degrees(1 / radius); }
};

/// A range of bearings.
struct Span {
    float from = -kWidestBearing;
    float to = kWidestBearing;

    float at(float share) const { return glm::mix(from, to, share); }

    /// One of `count` equal parts.
    Span part(int index, int count) const
    {
        return {at(static_cast<float>(index) / count), at(static_cast<float>(index + 1) / count)};
    }
};

inline Outline arc(Ring ring, Span span)
{
    return trace(1 + static_cast<int>(span.to - span.from), [&](float share) { return ring.at(span.at(share)); });
}

/// The strip between two rings.
inline Outline band(Ring one, Ring other, Span span)
{
    return between(arc(one, span), arc(other, span));
}

/// Letters `text` along a ring, centred on it at `bearing`, with capitals `size` metres tall.
inline void letterOnRing(Brush& brush, const std::string& text, Ring ring, float bearing, float size, Ink ink)
{
    const auto place = [&](glm::vec2 at) {
        return ring.raised(at.y * size).at(bearing + at.x * size * ring.degreesPerMetre());
    };
    brush.letter(text, place, ink);
}

} // namespace contentgen::grounds
