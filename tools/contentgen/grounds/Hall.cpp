/*
 * Paints an indoor cricket hall from measurements in metres: x across, y up from the floor and z
 * away from the viewer. Small helpers project points of the vault, walls and floor to the stage
 * through `seen`, and the Hall class fills or strokes the outlines they give. There is no depth
 * test, so the order of painting alone decides what hides what. Colours, the name on the wall and
 * the pennants come from the layer.
 */
#include "grounds/Layers.h"

namespace contentgen::grounds {
namespace {

constexpr float kHalfWidth = 22;
constexpr float kBackWall = 40;
/// Nothing of the walls or the roof nearer than this is on the stage.
constexpr float kNearEnd = 4;
constexpr float kEaves = 9;
constexpr float kVaultRise = 7;
constexpr float kPadding = 4.6f;
// Spaces the frames, side windows, lamps and floor lights, so changing it moves them all.
constexpr float kBayLength = 4.5f;

/// A point of the vault, `across` it from -1 to 1.
Point onVault(float across, float z, float drop = 0)
{
    // The height runs from 9 at the eaves to 16 in the middle. `drop` moves the curve inwards and
    // down: 0.6 turns the end at (22, 9) into (21.4, 8.4).
    return seen({across * (kHalfWidth - drop), kEaves + kVaultRise * (1 - across * across) - drop, z});
}

Outline vaultArc(float from, float to, float z, float drop = 0)
{
    return trace(24, [&](float t) { return onVault(glm::mix(from, to, t), z, drop); });
}

Outline facingPanel(glm::vec2 corner, glm::vec2 opposite, float z)
{
    // At a single depth a rectangle stays a rectangle on the stage, so two corners are enough.
    return rectangle(seen({corner, z}), seen({opposite, z}));
}

/// A panel that runs down the hall; its corners are given as (z, height).
Outline sidePanel(float x, glm::vec2 corner, glm::vec2 opposite)
{
    // The near and far ends differ in size on the stage, so each corner is projected by itself, in
    // order round the panel.
    return {seen({x, corner.y, corner.x}), seen({x, corner.y, opposite.x}), seen({x, opposite.y, opposite.x}),
            seen({x, opposite.y, corner.x})};
}

/// A patch of the floor; its corners are given as (x, z).
Outline floorPatch(glm::vec2 corner, glm::vec2 opposite)
{
    return {seen({corner.x, 0, corner.y}), seen({opposite.x, 0, corner.y}), seen({opposite.x, 0, opposite.y}),
            seen({corner.x, 0, opposite.y})};
}

/// An indoor school: a timber vault over padded walls, with practice nets in the far corners.
class Hall {
public:
    Hall(Brush& brush, const Source& layer) : m_brush(brush), m_layer(layer) {}

    void paint()
    {
        // The shell comes first, since frames, nets, pennants and lamps all stand in front of it.
        paintFloor();
        paintCeiling();
        paintBackWall();
        for (const float side : {-1.0f, 1.0f})
            paintSideWall(side);
        // From the far end forwards, so that nearer frames cover farther ones: eight of them, from
        // z 40 to 8.5.
        for (float z = kBackWall; z > kNearEnd; z -= kBayLength)
            paintFrame(z);
        for (const float side : {-1.0f, 1.0f})
            paintNets(side);
        paintPennants();
        // Starts one and a half bays from the wall, which hangs each row midway between two
        // frames: 33.25 lies between 35.5 and 31.
        for (float z = kBackWall - 1.5f * kBayLength; z > kNearEnd + kBayLength; z -= kBayLength)
            paintLamps(z);
    }

private:
    Colour colour(const char* name) const { return m_layer[name].colour(); }

    // Only the heights differ, so the fade runs straight up the stage. They are stage points, not
    // metres.
    Fade daylight(float bottom, float top) const { return {{0, bottom}, {0, top}, {kWhite, colour("daylight")}}; }

    void paintFloor()
    {
        constexpr float kRunOff = 3;
        // The run-off covers the last 6 m before the back wall, and 3 m along each side wall.
        m_brush.fill(floorPatch({-kHalfWidth, kBackWall - 2 * kRunOff}, {kHalfWidth, kBackWall}), colour("run-off"));
        m_brush.fill(floorPatch({-kHalfWidth, kBackWall - 2 * kRunOff - 0.5f}, {kHalfWidth, kBackWall - 2 * kRunOff}),
                     {kWhite, 0.7f});
        for (const float side : {-1.0f, 1.0f}) {
            const float edge = side * (kHalfWidth - kRunOff);
            m_brush.fill(floorPatch({edge, 0}, {side * kHalfWidth, kBackWall}), colour("run-off"));
            // The line lies on the inner side of the edge, from 19 m to 18.85 m out, whichever
            // side is painted.
            m_brush.fill(floorPatch({edge, 0}, {edge - side * 0.15f, kBackWall - 2 * kRunOff}), {kWhite, 0.7f});
            m_brush.fill(floorPatch({side * 6, -1}, {side * 6.07f, kBackWall - 2 * kRunOff}),
                         {colour("accent"), 0.75f});
            for (float z = 2; z < 30; z += kBayLength) {
                // The height of the pool of light shrinks with distance beyond the common scale,
                // as a floor seen at a slant does: 1.33 m at z 2 but 0.33 m at z 29.
                m_brush.glow(seen({side * 5, 0, z}), glm::vec2(4.2f, 12 / (z + 7)) * camera::pointsPerMetre(z),
                             {colour("lamps"), 0.11f});
                paintCone({side * 6.6f, 0, z + 1});
            }
        }
    }

    void paintCone(glm::vec3 place)
    {
        const Point foot = seen(place);
        const float metre = camera::pointsPerMetre(place.z);
        // Cuts a level slice of the cone between two fractions of its height. The half width
        // tapers from 0.13 m at the foot to 0.02 m at the tip, so the white band follows the
        // sides.
        const auto slice = [&](float low, float high) -> Outline {
            const auto at = [&](float side, float up) {
                return foot + metre * Point(side * (0.13f - 0.11f * up), 0.38f * up);
            };
            return {at(-1, low), at(1, low), at(1, high), at(-1, high)};
        };
        m_brush.smudge(foot, glm::vec2(0.34f, 0.1f) * metre, {kBlack, 0.55f});
        m_brush.stroke({foot - Point(0.16f * metre, 0), foot + Point(0.16f * metre, 0)}, 0.05f * metre,
                       colour("cones") * 0.75f);
        m_brush.fill(slice(0, 1), colour("cones"));
        m_brush.fill(slice(0.4f, 0.62f), kWhite * 0.95f);
    }

    void paintCeiling()
    {
        const Colour ceiling = colour("ceiling");
        // The far and near arcs bound the whole ceiling, which darkens to 0.6 towards both sides.
        m_brush.fill(between(vaultArc(-1, 1, kBackWall), vaultArc(-1, 1, kNearEnd)),
                     Fade{{kStageLeft, 0}, {kStageRight, 0}, {ceiling * 0.6f, ceiling, ceiling * 0.6f}});
        // Three strips of roof light, each a tenth either side of its middle, follow the curve of
        // the vault.
        for (const float middle : {-0.55f, 0.0f, 0.55f})
            m_brush.fill(between(vaultArc(middle - 0.1f, middle + 0.1f, kBackWall - 1),
                                 vaultArc(middle - 0.1f, middle + 0.1f, kNearEnd)),
                         daylight(260, 330));
        // Lines between the boards keep one place across the vault, so they are straight and need
        // only two points. They also cross the roof lights painted before them.
        for (float across = -0.95f; across < 1; across += 0.1f)
            m_brush.stroke({onVault(across, kBackWall), onVault(across, kNearEnd)}, 0.6f,
                           {colour("timber") * 0.6f, 0.6f});
    }

    void paintBackWall()
    {
        const Outline skirting = {seen({-kHalfWidth, 0, kBackWall}), seen({kHalfWidth, 0, kBackWall})};
        // Fills the whole gable down to the floor; window, padding and lettering are then laid
        // over it.
        m_brush.fill(between(vaultArc(-1, 1, kBackWall), skirting), colour("wall"));
        paintGableWindow();

        m_brush.fill(facingPanel({-kHalfWidth, 0}, {kHalfWidth, kPadding}, kBackWall), colour("padding"));
        for (float x = -kHalfWidth; x < kHalfWidth; x += 2)
            m_brush.fill(facingPanel({x, 0}, {x + 0.1f, kPadding}, kBackWall), {kBlack, 0.25f});
        m_brush.fill(facingPanel({-kHalfWidth, kPadding}, {kHalfWidth, kPadding + 0.3f}, kBackWall), colour("accent"));
        m_brush.letter(
            m_layer["name"].text(),
            [](glm::vec2 at) {
                // Capitals are 1.45 m high with their middle at 7 m, which fits them between the
                // trim, ending at 4.9 m, and the eaves at 9 m.
                return seen({at * 1.45f + glm::vec2(0, 7), kBackWall});
            },
            colour("padding"));
    }

    void paintGableWindow()
    {
        constexpr float kReach = 0.8f;
        constexpr float kInset = 1.6f;
        // The window's head follows the vault 1.6 m inside it. At its ends it is still 9.92 m up,
        // above the sill at 9 m, so the glass has short upright sides.
        const Outline head = vaultArc(-kReach, kReach, kBackWall, kInset);
        const float sill = seen({0, kEaves, kBackWall}).y;
        const Outline glass = between(head, {{head.front().x, sill}, {head.back().x, sill}});
        m_brush.fill(glass, daylight(sill - 8, sill + 36));
        // Every second point of the head carries a bar straight down to the sill, so the number of
        // points in vaultArc also sets the number of bars.
        for (size_t bar = 0; bar < head.size(); bar += 2)
            m_brush.stroke({head[bar], {head[bar].x, sill}}, 0.9f, colour("padding"));
        // Adding the first point again at the end closes the line, so that the frame runs right
        // round.
        m_brush.stroke(between(glass, {glass.front()}), 1.3f, colour("padding"));
        // Comes after the bars, so the light spills over them and the wall.
        m_brush.glow({kStageCentre.x, sill + 14}, {150, 45}, {kWhite, 0.22f});
    }

    void paintSideWall(float side)
    {
        const float x = side * kHalfWidth;
        m_brush.fill(sidePanel(x, {kNearEnd, 0}, {kBackWall, kEaves}), colour("wall") * 0.8f);
        // Painted over the lower part of the wall, which was filled to its full height.
        m_brush.fill(sidePanel(x, {kNearEnd, 0}, {kBackWall, kPadding}), colour("padding") * 1.25f);
        m_brush.fill(sidePanel(x, {kNearEnd, kPadding}, {kBackWall, kPadding + 0.3f}), colour("accent") * 0.9f);
        for (float z = kBackWall; z > kNearEnd + kBayLength; z -= kBayLength) {
            // Two panes fill each bay, from 0.7 to 2.15 m and from 2.35 to 3.8 m past its far
            // frame. The next post begins at 4.1 m, so it stays clear of the glass.
            for (const float pane : {0.7f, 2.35f})
                m_brush.fill(sidePanel(x, {z - pane, 5.7f}, {z - pane - 1.45f, 8.3f}), daylight(215, 275));
        }
    }

    /// One arch of the vault on its two posts.
    void paintFrame(float z)
    {
        constexpr float kDepth = 0.6f;
        constexpr float kThickness = 0.4f;
        const Colour timber = colour("timber");
        // The darker underside, 0.4 m deep, goes first; the lit front face then covers its near
        // edge.
        m_brush.fill(between(vaultArc(-1, 1, z, kDepth), vaultArc(-1, 1, z + kThickness, kDepth)), timber * 0.65f);
        m_brush.fill(between(vaultArc(-1, 1, z), vaultArc(-1, 1, z, kDepth)), timber);
        for (const float side : {-1.0f, 1.0f}) {
            // The post's inner face stands at 21.4 m and rises to 8.4 m, just where the inner
            // curve of the arch ends.
            const float face = side * (kHalfWidth - kDepth);
            m_brush.fill(sidePanel(face, {z, 0}, {z + kThickness, kEaves - kDepth}), timber * 0.65f);
            m_brush.fill(facingPanel({face, 0}, {side * kHalfWidth, kEaves}, z), timber);
        }
    }

    void paintNets(float side)
    {
        constexpr float kMouth = 30;
        constexpr float kHeight = 3.7f;
        constexpr float kLane = 3.4f;
        constexpr float kMesh = 0.37f;
        const Ink cord{kWhite, 0.2f};
        // Four net walls make three lanes on each side, at 20.2, 16.8, 13.4 and 10 m from the
        // middle. The outermost goes first, so that each lane is seen through the nets nearer the
        // middle.
        for (int wall = 3; wall >= 0; --wall) {
            const float x = side * (10 + wall * kLane);
            // A lane lies outwards of its wall, so the outermost wall has none. Its mat, top rail
            // and stumps go down before the wall's own netting, which veils them.
            if (wall < 3) {
                m_brush.fill(floorPatch({x + side * 0.6f, kMouth}, {x + side * (kLane - 0.6f), kBackWall}),
                             colour("mats"));
                m_brush.stroke({seen({x, kHeight, kMouth}), seen({x + side * kLane, kHeight, kMouth})}, 0.9f,
                               kWhite * 0.85f);
                for (const float stump : {-0.16f, 0.0f, 0.16f}) {
                    const glm::vec3 foot{x + side * kLane / 2 + stump, 0, kBackWall - 2};
                    m_brush.stroke({seen(foot), seen(foot + glm::vec3(0, 0.85f, 0))}, 0.6f, colour("accent"));
                }
            }
            m_brush.fill(sidePanel(x, {kMouth, 0}, {kBackWall, kHeight}), {kWhite, 0.07f});
            // Upright cords stand two meshes apart along the hall, while the level ones are one
            // mesh apart.
            for (float z = kMouth; z < kBackWall; z += 2 * kMesh)
                m_brush.stroke({seen({x, 0, z}), seen({x, kHeight, z})}, 0.25f, cord);
            for (float y = 0; y < kHeight; y += kMesh)
                m_brush.stroke({seen({x, y, kMouth}), seen({x, y, kBackWall})}, 0.25f, cord);
            m_brush.stroke({seen({x, 0, kMouth}), seen({x, kHeight, kMouth}), seen({x, kHeight, kBackWall})}, 0.9f,
                           kWhite * 0.85f);
        }
    }

    void paintPennants()
    {
        const std::vector<Colour> colours = coloursOf(m_layer["pennants"]);
        for (size_t index = 0; index < colours.size(); ++index) {
            for (const float side : {-1.0f, 1.0f}) {
                const auto at = [&](float x, float y) {
                    // Only the middle of a pennant is mirrored; its shape is symmetrical. Three
                    // colours fit on each side, at 14.2, 16.6 and 19 m, while a fourth at 21.4 m
                    // would reach 22.2 m, past the side wall.
                    return seen({side * (14.2f + 2.4f * index) + x, y, kBackWall - 0.3f});
                };
                m_brush.fill({at(-0.8f, 8.6f), at(0.8f, 8.6f), at(0.8f, 6.1f), at(0, 5.4f), at(-0.8f, 6.1f)},
                             colours[index]);
                m_brush.fill({at(0, 7.9f), at(0.42f, 7.25f), at(0, 6.6f), at(-0.42f, 7.25f)}, kWhite);
            }
        }
    }

    void paintLamps(float z)
    {
        const float metre = camera::pointsPerMetre(z);
        for (const float across : {-0.72f, -0.3f, 0.3f, 0.72f}) {
            const Point hook = onVault(across, z);
            // The cord hangs 2.2 m straight down from the vault, at the scale of the lamp's own
            // depth.
            const Point lamp = hook - Point(0, 2.2f * metre);
            const auto at = [&](float x, float y) { return lamp + metre * Point(x, y); };
            m_brush.stroke({hook, lamp}, 0.05f * metre, colour("padding"));
            m_brush.fill({at(-0.6f, 0), at(-0.25f, 0.42f), at(0.25f, 0.42f), at(0.6f, 0)}, colour("padding"));
            m_brush.stroke({at(-0.5f, -0.04f), at(0.5f, -0.04f)}, 0.16f * metre, kWhite);
            // Last, so that the light also spreads over the shade and the tube.
            m_brush.glow(at(0, -0.3f), glm::vec2(2.2f, 1.5f) * metre, {colour("lamps"), 0.7f});
        }
    }

    Brush& m_brush;
    const Source& m_layer;
};

} // namespace

// Uses only the easel's brush and not its dice, so a seed makes no difference to a hall.
void paintHall(Easel& easel, const Source& layer)
{
    Hall(easel.brush, layer).paint();
}

} // namespace contentgen::grounds
