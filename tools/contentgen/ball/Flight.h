#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace contentgen {

/// Where the ball is on each game frame, in field points.
using Flight = std::vector<glm::vec3>;

/// The frames that a ball takes to rise `height` metres and come down again.
int hangTime(float height);

/// Continues `flight` through the air, to reach `target` after `frames`.
///
/// In this and in `run`, `drag` says how much of its speed over the ground the ball loses on the way: none at 0, about
/// two thirds at 1, nearly all at 3.
void lob(Flight& flight, glm::vec3 target, int frames, float drag = 0);

/// Continues `flight` over the ground to `target`, leaving the height to `bounce`.
void run(Flight& flight, glm::vec3 target, int frames, float drag);

/// Gives the whole of `flight` the heights of a bouncing ball that first climbs to `rise`, or that is struck into the
/// ground when that is below its start.
void bounce(Flight& flight, float rise);

/// Ends `flight` on the first frame on which it is out of view.
void endOutOfView(Flight& flight);

} // namespace contentgen
