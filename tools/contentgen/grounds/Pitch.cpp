/*
 * Paints the pitch and the wickets in perspective. Shapes are laid out in metres on the ground or
 * in the plane of the stumps, and the camera turns them into points of the picture. The strip goes
 * the other way: the brush calls a `Strip` for a point of the picture, which finds the ground
 * there and works out its colour and opacity. Tapes and creases are then filled over the strip.
 * The wicket is drawn by a separate call and stands on its own shadow.
 */
#include "grounds/Pitch.h"

#include "grounds/Layers.h"
#include "grounds/Noise.h"

#include <algorithm>

namespace contentgen::grounds {
namespace {

constexpr float kHalfWidth = 1.525f;
constexpr float kPoppingCrease = 1.22f;
constexpr float kReturnCrease = 1.32f;
constexpr float kNearEnd = -1;
constexpr float kFarEnd = kPitchLength + 2.2f;
/// The strip fades into whatever grass it lies on over this many metres.
constexpr float kVerge = 0.16f;

/// Where a point (x, z) of the ground is seen.
Point onGround(glm::vec2 at)
{
    return camera::project({at.x, 0, at.y});
}

// Lays out a rectangle on the ground and projects its outline in place, so that it narrows with
// distance. The corners are (x, z) pairs.
Outline patch(glm::vec2 corner, glm::vec2 opposite)
{
    Outline outline = rectangle(corner, opposite);
    std::ranges::transform(outline, outline.begin(), onGround);
    return outline;
}

/// Rolled clay with a little grass left in it, or a mat when it has no wear.
class Strip {
public:
    explicit Strip(const Source& surface)
        : m_clay(surface["clay"].colour()), m_dust(surface["dust"].colour()), m_scuffed(surface["scuffed"].colour()),
          m_verge(surface["verge"].colour()), m_wear(surface["wear"].number())
    {
        // The settings are read once here, because the call operator runs for a great many points
        // and should only calculate.
        for (const Source& scuff : surface["scuffs"].items())
            m_scuffs.push_back({scuff["at"].vec2(), scuff["size"].vec2(), scuff["depth"].number()});
    }

    Ink operator()(Point point) const
    {
        const glm::vec3 ground = camera::groundAt(point);
        const glm::vec2 at{ground.x, ground.z};
        // Metres beyond the edge, negative inside. Dividing by 5 stretches the fade at the far end
        // to 0.8 m, since length looks much shorter there. There is no limit at the near end.
        const float outside = std::max(std::abs(at.x) - kHalfWidth, (at.y - kFarEnd) / 5);
        if (outside > kVerge)
            return {kBlack, 0};
        // 1 at z = 0 and smaller further away. It quiets grit and cracks before they get too fine
        // to draw.
        const float nearness = camera::pointsPerMetre(at.y) / camera::pointsPerMetre(0);
        const float grit = noise({at.x * 42, std::log(at.y - camera::kEye.z) * 170}) * nearness;
        // Noise moves the edge by up to about 6 cm when the wear is 1. Without wear the edge stays
        // straight.
        const float ragged = outside + m_wear * (0.035f * grit + 0.025f * noise(at * glm::vec2(6, 2.5f)));
        const Colour colour = glm::mix(surfaceAt(at, nearness) * (1 + 0.035f * grit), m_verge,
                                       m_wear * glm::smoothstep(-0.16f, 0.05f, ragged));
        // Reaches 0 exactly at `kVerge`, where the early return takes over, so no step shows. With
        // a wear of 1, a point 0.08 m outside gets 0.2.
        const float fringe = m_wear * 0.4f * (1 - glm::smoothstep(0.0f, kVerge, outside));
        // The larger of the two wins: the body is opaque up to its ragged edge, and beyond that
        // the faint fringe remains.
        return {colour, std::max(fringe, 1 - glm::smoothstep(-0.03f, 0.05f, ragged))};
    }

private:
    struct Scuff {
        glm::vec2 at;
        glm::vec2 size;
        float depth;
    };

    Colour surfaceAt(glm::vec2 at, float nearness) const
    {
        // The scales differ widely, so the marks are streaks about 0.14 m wide and 5.6 m long,
        // running along the pitch.
        const float rollerMarks = noise({at.x * 7, at.y * 0.18f});
        const float mottle = fractalNoise(at * glm::vec2(2.2f, 1.1f), 4);
        Colour colour = glm::mix(m_clay, m_dust, 0.3f + 0.14f * rollerMarks + m_wear * 0.4f * mottle);
        // Grass is likelier away from the middle line and where the mottling is low.
        const float grassy = glm::smoothstep(0.25f, 1.3f, 0.5f * std::abs(at.x) - mottle * 0.7f + 0.2f * rollerMarks);
        colour = glm::mix(colour, m_verge, m_wear * 0.45f * grassy);

        const float rough = fractalNoise(at * glm::vec2(13, 9), 3);
        for (const Scuff& scuff : m_scuffs) {
            // Dividing by the size turns the ellipse into a unit circle, so neither part of the
            // size may be 0. Noise then breaks up the outline; at 0.65 the scuff has half its
            // depth. Later scuffs lie over earlier ones.
            const float out = glm::length((at - scuff.at) / scuff.size) + 0.45f * rough;
            colour = glm::mix(colour, m_scuffed, scuff.depth * (1 - glm::smoothstep(0.2f, 1.1f, out)));
        }
        // Tripling the coordinates makes the cells about a third of a metre across, with cracks
        // that fade out 2 cm from the seam.
        const float crack = 1 - glm::smoothstep(0.0f, 0.06f, seamDistance(at * 3.0f + 0.13f * rough));
        return glm::mix(colour, m_scuffed * 0.8f,
                        m_wear * crack * nearness * 0.5f * glm::smoothstep(-0.1f, 0.5f, mottle));
    }

    Colour m_clay;
    Colour m_dust;
    Colour m_scuffed;
    Colour m_verge;
    float m_wear;
    std::vector<Scuff> m_scuffs;
};

/// The lines about the stumps at `z`. `inwards` is 1 at the striker's end and -1 at the bowler's.
void paintCreases(Brush& brush, float z, float inwards, Ink chalk)
{
    // Far lines are drawn broader than they are, or they would fall between the pixels.
    const float half = 0.024f + 0.0055f * z;
    // Lines across the pitch are flattened by the low view and need far more widening than lines
    // along it: at z = 20 the halves are 0.134 and 0.032.
    const float halfAcross = 0.022f + 0.0005f * z;
    // `inwards` points towards the other wicket, so this lies between the two sets of stumps at
    // either end.
    const float popping = z + inwards * kPoppingCrease;
    brush.fill(patch({-kHalfWidth, popping - half}, {kHalfWidth, popping + half}), chalk);
    brush.fill(patch({-kReturnCrease, z - half}, {kReturnCrease, z + half}), chalk);
    // These run from one metre behind the stumps up to the popping crease.
    for (const float x : {-kReturnCrease, kReturnCrease})
        brush.fill(patch({x - halfAcross, z - inwards}, {x + halfAcross, popping}), chalk);
}

void paintTimber(Brush& brush, const Source& stumps, glm::vec3 from, glm::vec3 to, float thickness, bool banded)
{
    // One width serves the whole piece, so both ends must be equally far away.
    const float width = thickness * camera::pointsPerMetre(from.z);
    // Grows with the piece but stops at 1.3, or 0.65 on each side, so that near timber does not
    // get a heavy border.
    const float outline = std::min(1.3f, 0.4f * width);
    const Point foot = camera::project(from);
    const Point head = camera::project(to);
    // The two ends must be seen at different points, as a zero length has no direction.
    const Point along = glm::normalize(head - foot);
    // A quarter turn: for an upright piece, (0, 1) becomes (1, 0).
    const Point right = Point(along.y, -along.x) * (width / 2);
    // Covers the stretch between two fractions of the length. The colours run across the piece,
    // with a highlight left of the middle and a dark right side, so it looks round.
    const auto sleeve = [&](float low, float high, Colour colour) {
        const Point bottom = glm::mix(foot, head, low);
        const Point top = glm::mix(foot, head, high);
        brush.fill({bottom - right, bottom + right, top + right, top - right},
                   Fade{foot - right, foot + right, {colour, glm::mix(colour, kWhite, 0.35f), colour, colour * 0.68f}});
    };
    // The wider dark stroke goes first, so only its rim shows round the wood.
    brush.stroke({foot, head}, width + outline, stumps["outline"].colour());
    brush.stroke({foot, head}, width, stumps["wood"].colour());
    sleeve(0, 1, stumps["wood"].colour());
    if (!banded)
        return;
    for (const Source& band : stumps["bands"].items())
        sleeve(band["from"].number(), band["to"].number(), band["colour"].colour());
}

} // namespace

void paintPitch(Brush& brush, const Source& surface)
{
    // Two metres past the far end leave room for the 0.8 m fade.
    brush.shade(0, onGround({0, kFarEnd + 2}).y, Strip(surface));
    for (const Source& tape : surface["tapes"].items()) {
        // One pair of distances serves both sides: 1.2 and 1.5 also give -1.2 and -1.5. Without
        // "z" the tape runs the whole length.
        const glm::vec2 x = tape["x"].vec2();
        const glm::vec2 z = tape.has("z") ? tape["z"].vec2() : glm::vec2(kNearEnd, kFarEnd);
        for (const float side : {-1.0f, 1.0f})
            brush.fill(patch({side * x[0], z[0]}, {side * x[1], z[1]}), tape["colour"].colour());
    }
    const Ink chalk{surface["chalk"].colour(), 0.92f};
    paintCreases(brush, 0, 1, chalk);
    paintCreases(brush, kPitchLength, -1, chalk);
}

void paintStumps(Brush& brush, const Source& stumps, const std::string& wicket)
{
    const Source pieces = stumps["wickets"][wicket];
    const float size = pieces["size"].number();
    const glm::vec3 base{0, 0, pieces["z"].number()};
    // `size` enlarges the wicket about its foot without moving it, so it applies to offsets and
    // thickness but not to `z`.
    const float metre = size * camera::pointsPerMetre(base.z);
    brush.smudge(camera::project(base), glm::vec2(0.3f, 0.075f) * metre, {stumps["outline"].colour(), 0.5f});
    // The stumps come first, so that the bails lie over them.
    for (const bool isStump : {true, false}) {
        const float thickness = size * stumps[isStump ? "stump thickness" : "bail thickness"].number();
        for (const Source& piece : pieces[isStump ? "stumps" : "bails"].items()) {
            paintTimber(brush, stumps, base + glm::vec3(size * piece["from"].vec2(), 0),
                        base + glm::vec3(size * piece["to"].vec2(), 0), thickness,
                        isStump && pieces.flag("banded", true));
        }
    }
}

} // namespace contentgen::grounds
