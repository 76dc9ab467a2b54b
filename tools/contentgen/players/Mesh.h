#pragma once

#include "players/Frame.h"

#include <array>
#include <functional>
#include <vector>

namespace contentgen::players {

struct Vertex {
    glm::vec3 position;
    glm::vec3 local; ///< Where it lies on the shape at rest, which is what its paint goes by.
    glm::vec3 normal{};
};

/// A closed, smooth surface whose triangles all wind the same way.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

/// An oval cut across a shape, `y` along it.
struct Section {
    float y;
    float halfWidth;
    float halfDepth;
    float forward = 0;
};

/// A smooth skin over `sections`, closed at both ends. A `boxiness` of 0 leaves them oval and 1 makes them oblong.
Mesh loft(const Frame& frame, const std::vector<Section>& sections, float boxiness = 0);

/// The same along a line that bends: `frameAt` places the section at each `y`.
Mesh loft(const std::function<Frame(float)>& frameAt, const std::vector<Section>& sections, float boxiness = 0);

Mesh ellipsoid(const Frame& frame, glm::vec3 radii);

/// A round-ended cone along y, from the frame's origin.
Mesh capsule(const Frame& frame, float length, float startRadius, float endRadius);

/// A wire through `points`, which are given in `frame`.
Mesh wire(const Frame& frame, const std::vector<glm::vec3>& points, float radius);

/// The top of a hollow ellipsoid. `rim` gives, in degrees from the crown, how far down it comes at evenly spaced
/// bearings from straight ahead to straight behind; both sides are alike.
Mesh dome(const Frame& frame, glm::vec3 radii, const std::vector<float>& rim);

} // namespace contentgen::players
