/*
 * Paints the ground of the scene: the turf, what stands at its edge, and a darkening of the whole
 * picture towards the rim. The turf is shaded point by point. Each point of the picture is traced
 * back to the ground, a mowing function says how light the grass is there, and noise roughens the
 * result. The boundary is built from flat shapes laid one over another, so the order of the calls
 * decides what covers what. All three painters read their settings from a layer and draw through
 * the brush of the shared easel.
 */
#include "common/Boundary.h"
#include "grounds/Layers.h"
#include "grounds/Noise.h"

#include <glm/gtc/constants.hpp>

#include <map>

namespace contentgen::grounds {
namespace {

constexpr float kBoardsRadius = 50;
constexpr float kBoardsHeight = 1.35f;
constexpr float kInnerCircleRadius = 27;

/// Stripes `width` apart, from -1 to 1, whose edges are blurred over `blur` and which fade away when that hides them.
float stripes(float along, float width, float blur)
{
    // The factor width / pi gives the sine a slope of 1 where it crosses zero, so near an edge
    // `wave` is the distance to that edge in metres.
    const float wave = std::sin(glm::pi<float>() * along / width) * width / glm::pi<float>();
    // Dividing by the blur and clamping gives flat stripes with narrow edges; the 0.03 keeps the
    // divisor above zero. The last factor fades the pattern once the blur exceeds 0.4 of the
    // width: at width 4 and blur 3.2 it is 4 / 8, so half the contrast is left.
    return std::clamp(wave / (blur + 0.03f), -1.0f, 1.0f) * std::min(1.0f, width / (2.5f * blur));
}

/// Which way the mower laid the grass at a point, from -1 to 1. `pixel` is the ground that one pixel covers there.
using Mowing = float (*)(glm::vec2 at, float width, glm::vec2 pixel);

float bands(glm::vec2 at, float width, glm::vec2 pixel)
{
    return stripes(at.y, width, pixel.y);
}

float diamonds(glm::vec2 at, float width, glm::vec2 pixel)
{
    // The stripes run diagonally, so both sides of the pixel's footprint blur them.
    const float blur = pixel.x + pixel.y * 0.6f;
    // Two sets of stripes cross. Where they agree the tone is strong, and where they differ they
    // cancel out to 0. `width` is measured along an axis, so a stripe is narrower across: 4 gives
    // about 2.8.
    return 0.6f * (stripes(at.y + at.x, width, blur) + stripes(at.y - at.x, width, blur));
}

float arcs(glm::vec2 at, float width, glm::vec2 pixel)
{
    // Rings about a point 1.5 m behind the origin. The second coordinate of `at` is the ground's
    // z.
    return stripes(glm::distance(at, {0, -1.5f}), width, pixel.y);
}

float chevrons(glm::vec2 at, float width, glm::vec2 pixel)
{
    // The tone is constant along z = 0.7 |x| + c, which is a V with its point on the middle line
    // and its arms leading away from the camera.
    return stripes(at.y - 0.7f * std::abs(at.x), width, pixel.y);
}

Mowing mowingOf(const Source& pattern)
{
    // The message below repeats these names, so a new pattern has to be added to both.
    static const std::map<std::string, Mowing> kMowings = {
        {"bands", bands}, {"diamonds", diamonds}, {"arcs", arcs}, {"chevrons", chevrons}};
    return pattern.lookUp(kMowings, "is not bands, diamonds, arcs or chevrons");
}

/// Single blades near the camera, where the eye expects to make them out.
void paintBlades(Easel& easel, int count)
{
    Dice& dice = easel.dice;
    for (; count > 0; --count) {
        const float height = dice.roll();
        // Squaring the roll crowds the blades towards the lower edge: a roll of 0.5 lands at 34.5,
        // not half way up. The -3 lets some roots start just below the picture.
        const Point root{dice.between(kStageLeft, kStageRight), 150 * height * height - 3};
        // The scale at the root turns sizes in metres into points, so blades shrink with distance.
        const float metre = camera::pointsPerMetre(groundSeenAt(root).z);
        const Point tip = root + metre * Point{dice.between(-0.022f, 0.022f), dice.between(0.035f, 0.07f)};
        const Point half{0.008f * metre, 0};
        const Ink ink = dice.chance(0.5f) ? Ink({0.78f, 0.95f, 0.45f}, 0.2f) : Ink({0.03f, 0.25f, 0.08f}, 0.2f);
        easel.brush.fill({root - half, tip, root + half}, ink);
    }
}

void paintRope(Brush& brush, const std::vector<Colour>& cushions)
{
    constexpr int kCushions = 44;
    const Ring rope{boundary::kRopeRadius, 0};
    // The shadow lies on the ground half a metre inside the rope and has to come first, so that
    // rope and cushions cover it.
    brush.stroke(arc({boundary::kRopeRadius - 0.5f, 0}, {}), 1, {kBlack, 0.2f});
    brush.stroke(arc(rope.raised(0.03f), {}), 0.7f, kWhite * 0.88f);
    for (int cushion = 0; cushion < kCushions; ++cushion) {
        const Span span = Span{}.part(cushion, kCushions);
        // A cushion fills the middle 40 percent of its part, so rope shows between them. The
        // colours repeat in turn; the list must not be empty, because its size is the divisor.
        brush.fill(band(rope, rope.raised(0.24f), {span.at(0.3f), span.at(0.7f)}), cushions[cushion % cushions.size()]);
    }
}

void paintInnerCircle(Brush& brush)
{
    constexpr int kDiscs = 30;
    for (int disc = 0; disc < kDiscs; ++disc) {
        // A part is 160 / 30, or about 5.3 degrees, and the mark fills 16 percent of it. Parts
        // whose middle lies within 20 degrees of straight ahead are left out, four on either side.
        const Span span = Span{-80, 80}.part(disc, kDiscs);
        // A white spot behind the bowler could be taken for the ball.
        if (std::abs(span.at(0.5f)) > 20)
            brush.stroke(arc({kInnerCircleRadius, 0}, {span.at(0.42f), span.at(0.58f)}), 0.7f, {kWhite, 0.55f});
    }
}

void paintBoard(Brush& brush, const Source& board, Span span)
{
    const Ring foot{kBoardsRadius, 0};
    const Colour colour = board["colour"].colour();
    const float middle = span.at(0.5f);
    brush.fill(band(foot, foot.raised(kBoardsHeight), span), colour);
    // A dark strip of about 0.19 m along the foot. The lettering is therefore centred a little
    // above the middle of the board, at 0.73 m of 1.35 m.
    brush.fill(band(foot, foot.raised(kBoardsHeight * 0.14f), span), {kBlack, 0.25f});
    letterOnRing(brush, board["text"].text(), foot.raised(kBoardsHeight * 0.54f), middle, 0.72f, board["ink"].colour());
}

} // namespace

void paintTurf(Easel& easel, const Source& layer)
{
    const Mowing mowing = mowingOf(layer["mowing"]);
    const float width = layer["width"].number();
    const Colour dark = layer["dark"].colour();
    const Colour light = layer["light"].colour();
    const Colour sheen = layer["sheen"].colour();
    const float grain = layer.number("grain", 1);
    const float pixelsPerPoint = easel.brush.pixelsPerPoint();

    // Shading reaches one metre beyond the foot of the boards, so that the grass runs on behind
    // them.
    easel.brush.shade(0, Ring{kBoardsRadius + 1, 0}.at(0).y, [&](Point point) -> Ink {
        const glm::vec3 ground = groundSeenAt(point);
        const glm::vec2 at{ground.x, ground.z};
        if (glm::distance(at, {0, kPitchLength / 2}) > kBoardsRadius + 3)
            return {kBlack, 0};
        // The logarithm below needs this to be positive, so the ground has to lie in front of the
        // eye.
        const float depth = ground.z - camera::kEye.z;
        const float across = 1 / (camera::pointsPerMetre(ground.z) * pixelsPerPoint);
        // Seen at a low angle, a pixel covers far more ground lengthways than across: with the eye
        // 2 m up and the ground 40 m away, 20 times as much.
        const glm::vec2 pixel{across, across * depth / camera::kEye.y};

        // The logarithm lengthens the tufts with distance, so their shape in the picture stays
        // much the same near and far. They fade once a pixel covers more than 22 mm, or they would
        // turn into speckle.
        const float tufts = noise({at.x * 26, std::log(depth) * 95}) * std::min(1.0f, 0.022f / across);
        const float patches = noise(at * 0.45f) + 0.6f * noise(at * 2.3f);
        // Shifting the point by up to about 4.5 cm before the look-up frays the edges of the
        // stripes.
        const float lie = mowing(at + glm::vec2(0, 0.045f * tufts * grain), width, pixel);
        // Mowing alone moves the mix between 0.08 and 0.92, which leaves some room for patches and
        // tufts. A grain of 0 leaves plain stripes.
        const Colour grass = glm::mix(dark, light, 0.5f + 0.42f * lie + grain * (0.11f * patches + 0.2f * tufts));
        // Seen at a low angle, far grass mirrors the sky.
        return glm::mix(grass, sheen, 0.5f * glm::smoothstep(60.0f, kHorizon, point.y));
    });
    paintBlades(easel, layer.integer("blades", 0));
}

void paintBoundary(Easel& easel, const Source& layer)
{
    // The ball leaves the bowler's hand against this stretch, on either side of the middle, so it is blank and dark.
    constexpr float kBlankBearing = 15.5f;
    constexpr int kBoardsPerSide = 4;
    Brush& brush = easel.brush;
    const Ring foot{kBoardsRadius, 0};
    const Colour shadow = easel.venue["shadow"].colour();

    // The bands overlap, so the shade is four layers deep in the last 1.5 m before the boards and
    // a single layer between 7 and 11 m.
    for (const float reach : {1.5f, 3.5f, 7.0f, 11.0f})
        brush.fill(band(foot, {kBoardsRadius - reach, 0}, {-70, 70}), {shadow, 0.09f});
    paintInnerCircle(brush);
    // The blank wall goes all the way round first. The boards then cover its sides, and it stays
    // visible in the middle and in the narrow gaps between boards.
    brush.fill(band(foot, foot.raised(kBoardsHeight), {}), layer["blank"].colour());
    const std::vector<Source> boards = layer["boards"].items();
    // Counts on across both sides, so the right continues where the left stopped: three boards
    // give 0, 1, 2, 0 and then 1, 2, 0, 1. With no boards the loop ends before the modulo.
    size_t next = 0;
    for (const Span side : {Span{-kWidestBearing, -kBlankBearing}, Span{kBlankBearing, kWidestBearing}}) {
        for (int board = 0; board < kBoardsPerSide && !boards.empty(); ++board) {
            const Span span = side.part(board, kBoardsPerSide);
            paintBoard(brush, boards[next++ % boards.size()], {span.at(0.008f), span.at(0.992f)});
        }
    }
    brush.stroke(arc(foot.raised(kBoardsHeight), {}), 0.5f, {easel.venue["concrete"].colour(), 0.7f});
    paintRope(brush, coloursOf(layer["cushions"]));
}

void paintVignette(Easel& easel, const Source& layer)
{
    const Colour colour = layer["colour"].colour();
    const float strength = layer["strength"].number();
    easel.brush.shade(0, kStageSize.y, [&](Point point) -> Ink {
        const float x = (point.x - kStageCentre.x) / 300;
        // The centre sits at height 165 and the scale below it is about half the one above, so the
        // darkening sets in sooner towards the lower edge.
        const float y = (point.y - 165) / (point.y < 165 ? 215 : 420);
        // Works on the squared distance. A point 300 to the side at height 165 gives 1, which is
        // about 59 percent of the full strength.
        return {colour, strength * glm::smoothstep(0.1f, 1.7f, x * x + y * y)};
    });
}

} // namespace contentgen::grounds
