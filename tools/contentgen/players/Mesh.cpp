/*
 * Builds closed meshes out of rings of vertices stacked along a shape. loft, ellipsoid and capsule
 * describe their rings as sections and leave the placing to skin, while wire and dome place their
 * own. All of them end in joinRings, which adds the triangles and end caps, then fixes the winding
 * and finally derives the normals from it. Each vertex also keeps its place on the unbent shape in
 * `local`.
 */
#include "players/Mesh.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace contentgen::players {
namespace {

constexpr float kPi = glm::pi<float>();
constexpr int kColumns = 20;
constexpr int kRowsPerSection = 3;

float fraction(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The Catmull-Rom curve through `points`, where `t` counts them.
template <typename Point>
Point through(const std::vector<Point>& points, float t)
{
    const int last = static_cast<int>(points.size()) - 1;
    // Stopping at the last segment lets `t` equal the last index, where the curve ends exactly on
    // the last point. At least two points are needed; at the ends the missing neighbour is
    // replaced by the end point itself.
    const int i = std::min(static_cast<int>(t), last - 1);
    const Point a = points[std::max(i - 1, 0)];
    const Point b = points[i];
    const Point c = points[i + 1];
    const Point d = points[std::min(i + 2, last)];
    t -= static_cast<float>(i);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Sums the signed volumes of the tetrahedra between one vertex and every triangle. A negative
// total means that the triangles face inwards, so two corners of each are swapped. This works only
// on a closed mesh whose triangles already agree with each other.
void windOutwards(Mesh& mesh)
{
    const glm::vec3 origin = mesh.vertices.front().position;
    float volume = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
        volume += glm::dot(mesh.vertices[a].position - origin,
                           glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin));
    }
    if (volume < 0) {
        for (auto& triangle : mesh.triangles)
            std::swap(triangle[1], triangle[2]);
    }
}

void findNormals(Mesh& mesh)
{
    std::vector<Vertex>& vertices = mesh.vertices;
    for (const auto& [a, b, c] : mesh.triangles) {
        const glm::vec3 area =
            glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
        // Each triangle adds a unit normal, so large ones count no more than small ones. The tiny
        // term keeps a triangle without area from dividing by zero.
        for (const int corner : {a, b, c})
            vertices[corner].normal += area / (glm::length(area) + 1e-12f);
    }
    for (Vertex& vertex : vertices)
        vertex.normal /= glm::length(vertex.normal) + 1e-12f;
}

/// Joins rings of `columns` vertices each, and closes the first and the last with a fan about its middle.
Mesh joinRings(std::vector<Vertex> rings, int columns)
{
    const int count = static_cast<int>(rings.size());
    Mesh mesh{std::move(rings), {}};
    // The two middles land at indices `count` and `count + 1`, which the fans below refer to.
    for (const int start : {0, count - columns}) {
        Vertex middle{{}, {}};
        for (int i = start; i < start + columns; ++i) {
            middle.position += mesh.vertices[i].position / static_cast<float>(columns);
            middle.local += mesh.vertices[i].local / static_cast<float>(columns);
        }
        mesh.vertices.push_back(middle);
    }
    for (int i = 0; i < count; ++i) {
        // The next vertex of the same ring, wrapping at its end: with 20 columns, 39 is followed
        // by 20.
        const int beside = i - i % columns + (i + 1) % columns;
        if (i < columns)
            mesh.triangles.push_back({count, beside, i});
        if (i + columns < count) {
            mesh.triangles.push_back({i, beside, beside + columns});
            mesh.triangles.push_back({i, beside + columns, i + columns});
        } else {
            mesh.triangles.push_back({i, beside, count + 1});
        }
    }
    // The winding must be settled first, since the normals take their direction from it.
    windOutwards(mesh);
    findNormals(mesh);
    return mesh;
}

/// Small shapes need fewer columns to look round.
int columnsFor(float radius)
{
    // Every result is a multiple of 4, so ellipsoid and capsule can divide it into whole rows.
    return radius > 0.12f ? 32 : radius > 0.04f ? kColumns : 12;
}

Mesh skin(const std::function<Frame(float)>& frameAt, const std::vector<Section>& rows, float boxiness)
{
    const int columns = columnsFor(std::ranges::max(rows, {}, &Section::halfWidth).halfWidth);
    std::vector<glm::vec2> outline;
    for (int column = 0; column < columns; ++column) {
        const float bearing = 2 * kPi * fraction(column, columns);
        const glm::vec2 round(std::sin(bearing), std::cos(bearing));
        // The exponent runs from 1, a plain ellipse, to 0.2, which pushes points towards the
        // corners: on the diagonal 0.707 becomes 0.933.
        outline.push_back(glm::sign(round) * glm::pow(glm::abs(round), glm::vec2(1 - 0.8f * boxiness)));
    }
    std::vector<Vertex> rings;
    for (const Section& row : rows) {
        const Frame frame = frameAt(row.y);
        for (const glm::vec2 point : outline) {
            const glm::vec3 local(point.x * row.halfWidth, row.y, point.y * row.halfDepth + row.forward);
            // frameAt has already moved the frame to this `y`, so it is left out of the position
            // and kept only in `local`.
            rings.push_back({frame.at({local.x, 0, local.z}), local});
        }
    }
    return joinRings(std::move(rings), columns);
}

auto straight(const Frame& frame)
{
    // Holds the frame by reference, so the result must not outlive the frame passed in.
    return [&frame](float y) { return frame.moved({0, y, 0}); };
}

} // namespace

Mesh loft(const Frame& frame, const std::vector<Section>& sections, float boxiness)
{
    return loft(straight(frame), sections, boxiness);
}

Mesh loft(const std::function<Frame(float)>& frameAt, const std::vector<Section>& sections, float boxiness)
{
    std::vector<glm::vec4> knots;
    knots.reserve(sections.size());
    // Packing the four values into one vector lets a single curve smooth them together.
    for (const Section& section : sections)
        knots.emplace_back(section.y, section.halfWidth, section.halfDepth, section.forward);
    std::vector<Section> rows;
    // Four sections give 3 * 3 + 1 = 10 rows, and every third row falls exactly on a given
    // section.
    for (int row = 0; row <= (static_cast<int>(knots.size()) - 1) * kRowsPerSection; ++row) {
        const glm::vec4 cut = through(knots, fraction(row, kRowsPerSection));
        rows.push_back({cut.x, cut.y, cut.z, cut.w});
    }
    return skin(frameAt, rows, boxiness);
}

Mesh ellipsoid(const Frame& frame, glm::vec3 radii)
{
    const int count = columnsFor(radii.x) / 2 + 2;
    std::vector<Section> rows;
    for (int row = 1; row < count; ++row) {
        // The half step keeps the rings off the poles, where they would shrink to a point. With 20
        // columns there are 11 rings, from about 8 to 172 degrees, and the fans close the rest.
        const float angle = kPi * (static_cast<float>(row) - 0.5f) / static_cast<float>(count - 1);
        rows.push_back({-radii.y * std::cos(angle), radii.x * std::sin(angle), radii.z * std::sin(angle)});
    }
    return skin(straight(frame), rows, 0);
}

Mesh capsule(const Frame& frame, float length, float startRadius, float endRadius)
{
    const int count = columnsFor(startRadius) / 4;
    std::vector<Section> rows;
    for (int row = 0; row < 2 * count; ++row) {
        const bool atStart = row < count;
        // With a count of 5 the start cap runs from 18 to 90 degrees and the end cap from 90 to
        // 162. The caps bulge beyond 0 and `length`, and the side between them is the straight
        // join of the two 90 degree rings.
        const float angle = kPi / 2 * (atStart ? fraction(row + 1, count) : fraction(row, count));
        const float radius = atStart ? startRadius : endRadius;
        const float across = radius * std::sin(angle);
        rows.push_back({(atStart ? 0 : length) - radius * std::cos(angle), across, across});
    }
    return skin(straight(frame), rows, 0);
}

Mesh wire(const Frame& frame, const std::vector<glm::vec3>& points, float radius)
{
    const int steps = (static_cast<int>(points.size()) - 1) * 4;
    const auto pointAt = [&](int step) { return frame.at(through(points, fraction(std::clamp(step, 0, steps), 4))); };
    constexpr int kSideCount = 8;
    std::vector<Vertex> rings;
    Frame cut = frame;
    for (int step = 0; step <= steps; ++step) {
        // Passing on the previous z axis keeps the rings from twisting against each other along
        // the bends. Clamping in pointAt makes the direction one-sided at both ends.
        cut = Frame::along(pointAt(step), pointAt(step + 1) - pointAt(step - 1), cut.axes[2]);
        for (int side = 0; side < kSideCount; ++side) {
            const float bearing = 2 * kPi * fraction(side, kSideCount);
            const glm::vec3 position = cut.at(radius * glm::vec3(std::sin(bearing), 0, std::cos(bearing)));
            rings.push_back({position, frame.localOf(position)});
        }
    }
    return joinRings(std::move(rings), kSideCount);
}

Mesh dome(const Frame& frame, glm::vec3 radii, const std::vector<float>& rim)
{
    constexpr int kAround = 40;
    // How far towards the rim each ring lies, and its size: down the outside, over the lip and up the inside.
    constexpr glm::vec2 kRings[] = {{0.06f, 1},  {0.16f, 1}, {0.27f, 1},    {0.38f, 1},    {0.49f, 1},
                                    {0.6f, 1},   {0.7f, 1},  {0.8f, 1},     {0.9f, 1},     {0.975f, 1},
                                    {1, 0.975f}, {1, 0.9f},  {0.9f, 0.85f}, {0.6f, 0.85f}, {0.2f, 0.85f}};
    std::vector<Vertex> rings;
    for (const glm::vec2 ring : kRings) {
        for (int column = 0; column < kAround; ++column) {
            const float bearing = 2 * kPi * fraction(column, kAround);
            // Goes from 0 straight ahead to 1 straight behind and back, so both sides read the
            // same rim values. With five of them, columns 10 and 30 both read the third.
            const float behind = 1 - std::abs(1 - 2 * fraction(column, kAround));
            const float down = ring.x * glm::radians(through(rim, behind * static_cast<float>(rim.size() - 1)));
            const glm::vec3 local =
                ring.y * radii *
                glm::vec3(std::sin(down) * std::sin(bearing), std::cos(down), std::sin(down) * std::cos(bearing));
            rings.push_back({frame.at(local), local});
        }
    }
    // The last ring lies inside the hollow, so its fan closes the inner surface and the shell as a
    // whole encloses a volume, as windOutwards needs.
    return joinRings(std::move(rings), kAround);
}

} // namespace contentgen::players
