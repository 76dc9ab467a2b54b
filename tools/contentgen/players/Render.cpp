/*
 * Turns a posed figure into a grid of lit samples, each labelled with its part. Surfaces become
 * projected triangles in one list, and a depth raster records the index of the nearest one in each
 * cell. Covered cells are then shaded: the surface point is rebuilt from the triangle's vertices,
 * painted, tested against a shadow map drawn from the light, and given its tone. Light and shadow
 * work in the camera's space, while paint is looked up by the local point.
 */
#include "players/Render.h"

namespace contentgen::players {
namespace {

/// In the camera's space.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(-0.42f, 0.68f, -0.6f));
const glm::vec3 kTowardsRimLight = glm::normalize(glm::vec3(0.9f, 0.35f, 0.25f));

constexpr glm::vec3 kOutlineColour{0.13f, 0.12f, 0.17f};
constexpr glm::vec3 kClothShade{0.62f, 0.65f, 0.77f};
constexpr glm::vec3 kWhiteShade{0.73f, 0.76f, 0.86f};
constexpr glm::vec3 kWarmShade{0.8f, 0.71f, 0.69f};
constexpr glm::vec3 kGlint{1.0f, 0.99f, 0.94f};

struct Triangle {
    Corners corners;
    // Points into the figure given to render, which must outlive the list.
    const Surface* surface;
    std::array<int, 3> vertices;
    bool isOutline;
};

/// The surface's vertices in the camera's space, moved out along their normals by `swell`.
std::vector<glm::vec3> placed(const Surface& surface, const View& view, float swell)
{
    std::vector<glm::vec3> points;
    points.reserve(surface.mesh.vertices.size());
    for (const Vertex& vertex : surface.mesh.vertices)
        points.push_back(view.toEye.at(vertex.position + vertex.normal * swell));
    return points;
}

/// An outline is the far side of a swollen copy of the surface, which shows only round the edge of the real one.
void addTriangles(std::vector<Triangle>& triangles, const Surface& surface, const View& view, bool isOutline)
{
    const std::vector<glm::vec3> points = placed(surface, view, isOutline ? view.outline * surface.outline : 0);
    for (const auto& vertices : surface.mesh.triangles) {
        const glm::vec3 a = points[vertices[0]];
        const glm::vec3 b = points[vertices[1]];
        const glm::vec3 c = points[vertices[2]];
        // The eye is at the origin, so the sign tells which way the triangle faces. With a =
        // (0,0,5), b = (1,0,5) and c = (0,1,5) the cross product is (0,0,1) and the dot product 5,
        // which marks a far side: kept for an outline, dropped for the surface itself.
        if ((glm::dot(glm::cross(b - a, c - a), a) > 0) == isOutline)
            triangles.push_back({{view.project(a), view.project(b), view.project(c)}, &surface, vertices, isOutline});
    }
}

/// The figure as the light sees it. It holds the far sides of the shapes, so that none shades its own near side.
class ShadowMap {
public:
    // The scale gives the map 0.6 cells for each of the picture's samples at the distance of the
    // figure's origin: a focal length of 2000 at 20 metres is 100 samples per metre, hence 60
    // cells. The raster starts empty because its box is known only once the points have been
    // projected.
    ShadowMap(const Figure& figure, const View& view)
        : m_light(Frame::along(view.toEye.origin, -kTowardsLight, {0, 0, 1})),
          m_cellsPerMetre(0.6f * view.focal.y / view.toEye.origin.z), m_raster({})
    {
        std::vector<Corners> triangles;
        Extent extent;
        for (const Surface& surface : figure) {
            // Details with a fine outline would only speckle what lies behind them.
            if (surface.outline < 0.5f)
                continue;
            std::vector<glm::vec3> points = placed(surface, view, 0);
            for (glm::vec3& point : points) {
                point = project(point);
                extent.include(point);
            }
            for (const auto& [a, b, c] : surface.mesh.triangles) {
                if (glm::cross(points[b] - points[a], points[c] - points[a]).z > 0)
                    triangles.push_back({points[a], points[b], points[c]});
            }
        }
        m_raster = Raster(extent.box(1));
        for (const Corners& corners : triangles)
            m_raster.draw(corners, 0);
    }

    /// From 0 in shadow to 1 in the open.
    float lightAt(glm::vec3 point) const
    {
        // Half a cell is taken off so that whole numbers fall on cell centres. At x = 10.8 the
        // result is 10.3, so cell 10 weighs 0.7 and cell 11 weighs 0.3. Depths are compared before
        // blending, since a blend of depths across an edge would describe no real surface.
        const glm::vec3 seen = project(point) - glm::vec3(0.5f, 0.5f, 0);
        const glm::vec2 corner = glm::floor(glm::vec2(seen));
        const glm::vec2 blend = glm::vec2(seen) - corner;
        const auto open = [&](int x, int y) {
            return m_raster.at(glm::ivec2(corner) + glm::ivec2(x, y)).depth > seen.z ? 1.0f : 0.0f;
        };
        return glm::mix(glm::mix(open(0, 0), open(1, 0), blend.x), glm::mix(open(0, 1), open(1, 1), blend.x), blend.y);
    }

private:
    glm::vec3 project(glm::vec3 point) const
    {
        const glm::vec3 local = m_light.localOf(point);
        // The frame's y runs along the light, so it serves as the depth, and the other two axes
        // span the map.
        return {local.z * m_cellsPerMetre, local.x * m_cellsPerMetre, local.y};
    }

    Frame m_light;
    float m_cellsPerMetre;
    Raster m_raster;
};

glm::vec3 shadeOf(Part part)
{
    if (tintOf(part) == Tint::Skin || part == Part::Bat)
        return kWarmShade;
    return tintOf(part) == Tint::None ? kWhiteShade : kClothShade;
}

/// Two flat tones with a little modelling in each, and a rim of floodlight on the dark side. Nothing is brighter than
/// its paint, since the game can only darken a picture when it tints it.
glm::vec3 toonLight(glm::vec3 normal, glm::vec3 towardsEye, float open, Part part)
{
    const float facing = glm::dot(normal, kTowardsLight);
    const glm::vec3 shade = shadeOf(part) * (1 + 0.14f * std::min(facing, 0.4f));
    const float lit = glm::smoothstep(0.14f, 0.24f, facing) * open;
    const float sheen = glm::smoothstep(0.66f, 0.76f, facing);
    // At full facing the terms add up to 0.87 + 0.07 + 0.06 = 1, which is what keeps the lit tone
    // within the paint.
    const glm::vec3 light = glm::mix(shade, glm::vec3(0.87f + 0.07f * facing + 0.06f * sheen), lit);

    const float grazing = 1 - glm::dot(normal, towardsEye);
    const float rim = glm::smoothstep(0.4f, 0.5f, grazing * glm::dot(normal, kTowardsRimLight));
    return glm::max(light, glm::mix(light, glm::vec3(0.93f), rim * 0.8f));
}

bool glints(glm::vec3 normal, glm::vec3 towardsEye)
{
    return glm::dot(normal, glm::normalize(kTowardsLight + 0.35f * towardsEye)) > 0.982f;
}

Sample sampleOf(glm::vec3 colour, Part part)
{
    // Adding 0.5 makes the cut to whole numbers round to the nearest: 0.5 gives 127.5, then 128.
    return {glm::u8vec3(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f), part};
}

Sample shade(const Triangle& triangle, glm::vec2 place, const View& view, const ShadowMap& shadows)
{
    const Surface& surface = *triangle.surface;
    if (triangle.isOutline)
        return sampleOf(kOutlineColour, surface.part);
    if (surface.part == Part::Shadow)
        return sampleOf({}, Part::Shadow);

    const glm::vec3 weights = weightsAt(triangle.corners, place);
    Vertex point{{}, {}};
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = surface.mesh.vertices[triangle.vertices[corner]];
        point.position += vertex.position * weights[corner];
        point.local += vertex.local * weights[corner];
        point.normal += vertex.normal * weights[corner];
    }
    // Paint may name another part than its surface does, and the sample goes out under the paint's
    // part.
    const Paint paint = surface.paint ? surface.paint(point.local) : Paint{surface.part};
    const glm::vec3 position = view.toEye.at(point.position);
    const glm::vec3 normal = glm::normalize(view.toEye.axes * point.normal);
    const glm::vec3 towardsEye = -glm::normalize(position);
    // The step out along the normal keeps a surface from shading itself through the map's coarse
    // cells.
    const float open = shadows.lightAt(position + normal * 0.006f);
    if (surface.glossy && paint.part == surface.part && open > 0.5f && glints(normal, towardsEye))
        return sampleOf(kGlint, Part::Glint);
    const glm::vec3 light = toonLight(normal, towardsEye, open, paint.part);
    // Eyes and teeth stay bright under a peak.
    return sampleOf(paint.colour * (paint.part == Part::Eyes ? glm::mix(light, glm::vec3(1), 0.75f) : light),
                    paint.part);
}

} // namespace

void Extent::include(glm::vec2 point)
{
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Box Extent::box(int unit) const
{
    // With a unit of 8, a span from 13 to 30 becomes units 1 to 4, hence corner 8 and size 24.
    // Flooring also holds below zero, where -3 goes to -8.
    const glm::ivec2 first(glm::floor(low / static_cast<float>(unit)));
    const glm::ivec2 last(glm::ceil(high / static_cast<float>(unit)));
    return {first * unit, (last - first) * unit};
}

Extent extentOf(const Figure& figure, const View& view)
{
    Extent extent;
    for (const Surface& surface : figure) {
        // The swollen points are used so that the outline fits inside as well.
        for (const glm::vec3 point : placed(surface, view, view.outline * surface.outline))
            extent.include(view.project(point));
    }
    return extent;
}

Samples render(const Figure& figure, const View& view, Box box)
{
    std::vector<Triangle> triangles;
    for (const Surface& surface : figure) {
        addTriangles(triangles, surface, view, false);
        if (surface.outline > 0)
            addTriangles(triangles, surface, view, true);
    }
    // Surfaces and outlines share one raster, so depth decides where an outline shows.
    Raster raster(box);
    for (size_t i = 0; i < triangles.size(); ++i)
        raster.draw(triangles[i].corners, static_cast<int>(i));

    const ShadowMap shadows(figure, view);
    // Cells that no triangle covers keep the default sample, whose part is Nothing.
    Samples samples{box, std::vector<Sample>(static_cast<size_t>(box.size.x) * box.size.y)};
    Sample* sample = samples.cells.data();
    for (int y = 0; y < box.size.y; ++y) {
        for (int x = 0; x < box.size.x; ++x, ++sample) {
            const glm::ivec2 cell = box.corner + glm::ivec2(x, y);
            if (const int nearest = raster.at(cell).triangle; nearest != Raster::kNoTriangle)
                *sample = shade(triangles[nearest], glm::vec2(cell) + 0.5f, view, shadows);
        }
    }
    return samples;
}

} // namespace contentgen::players
