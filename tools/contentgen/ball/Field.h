#pragma once

#include <glm/glm.hpp>

#include <array>

/// What the ball can meet on the field. Field points and screen points are those of common/Camera.h.
namespace contentgen::field {

/// One of the four fielders, where the match stands him on the screen.
struct Fielder {
    glm::vec2 position;
    float scale;

    /// The field point that is seen at `offset` from his position, as deep in the field as he stands.
    glm::vec3 reach(glm::vec2 offset) const;
    glm::vec3 feet() const;
};

inline constexpr std::array<Fielder, 4> kFielders = {
    {{{64, 182}, 1.0f}, {{190, 181}, 1.0f}, {{224, 188}, 0.7f}, {{444, 182}, 1.0f}}};

/// The level direction `bearing` degrees to the off side of straight down the pitch.
glm::vec3 heading(float bearing);
float bearingOf(glm::vec3 direction);

float distanceToRope(glm::vec3 from, glm::vec3 direction);

/// Whether a ball that passes the striker's wicket at `point` breaks it.
bool hitsStumps(glm::vec3 point);

/// Whether a ball at `point` shows on the widest screen.
bool inView(glm::vec3 point);

/// Whether the striker stands between the camera and `point`.
bool behindStriker(glm::vec3 point);

} // namespace contentgen::field
