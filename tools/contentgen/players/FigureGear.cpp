/*
 * Builds the boots, the batting gear and the ball. Each add function appends painted shapes to the
 * figure it is given, placed by a bone's, the bat's or the hand's frame, and keeps nothing between
 * calls. Colours are chosen point by point from local coordinates, often as repeating stripes, so
 * the numbers in a paint have to agree with the rows of the shape it covers.
 */
#include "players/Figure.h"

namespace contentgen::players {
namespace {

using namespace palette;

constexpr glm::vec3 kStitching{0.7f, 0.72f, 0.8f};
constexpr glm::vec3 kWillow{0.98f, 0.85f, 0.6f};

// Here y runs from the handle to the toe. As z is ignored, both faces of the blade get the same
// label and grain.
glm::vec3 bladeColour(glm::vec3 at)
{
    if (at.y > 0.752f)
        return kNavy;
    const float chevron = at.y + std::abs(at.x) * 0.7f;
    // Lines of equal chevron point towards the toe. Below 0.37 the label is red with a chalk disc,
    // then come navy stripes from 0.383 to 0.407 and from 0.422 to 0.438. A point between them,
    // such as (0, 0.415), matches neither and falls through to bare wood.
    if (std::abs(at.x) < 0.054f && at.y > 0.235f && chevron < 0.45f) {
        if (chevron < 0.37f)
            return glm::distance(glm::vec2(at), {0, 0.29f}) < 0.024f ? kChalk : kRed;
        if (within(chevron, 0.395f, 0.012f) || within(chevron, 0.43f, 0.008f))
            return kNavy;
    }
    // The grain repeats about every 0.024 across the blade. fract also rises through negative x,
    // so the lines stay even across the centre, and the y term leans them slightly.
    const bool grain = glm::fract(at.x * 42 + 0.3f + at.y * 0.5f) < 0.14f;
    return kWillow * (grain ? glm::vec3(0.95f, 0.92f, 0.86f) : kWhite);
}

} // namespace

void addBoot(Figure& figure, const Frame& ankle, Side side)
{
    const Part part = onSide(Part::LeftBoot, side);
    // Turned so that y runs to the toe and z down to the sole.
    const Frame boot = ankle.turned({0, 90, 0});
    const auto paint = [=](glm::vec3 at) {
        // Tested first because the laces are found by x and y alone and would otherwise show on
        // the underside too.
        if (at.z > 0.068f)
            return Paint{part, kNavy};
        const bool flash = std::abs(at.x) > 0.035f && within(at.y + at.z * 0.9f, 0.085f, 0.016f);
        const bool lace = std::abs(at.x) < 0.022f && within(at.y, 0.095f, 0.045f) && glm::fract(at.y * 40) < 0.4f;
        return Paint{part, flash ? kRed : lace ? kStitching : kChalk};
    };
    // In the rows from -0.06 to 0.16 the last two numbers, depth and shift, add up to 0.09. That
    // keeps the sole flat while the upper slopes down to the toe, so change them as a pair.
    figure.push_back({loft(boot,
                           {{-0.078f, 0.025f, 0.03f, 0.05f},
                            {-0.06f, 0.05f, 0.055f, 0.035f},
                            {0.01f, 0.056f, 0.062f, 0.028f},
                            {0.09f, 0.061f, 0.046f, 0.044f},
                            {0.16f, 0.059f, 0.036f, 0.054f},
                            {0.205f, 0.042f, 0.028f, 0.057f},
                            {0.218f, 0.018f, 0.014f, 0.06f}},
                           0.3f),
                      part, paint});
}

void addPad(Figure& figure, const Limb& leg, Side side)
{
    const Part part = onSide(Part::LeftPad, side);
    const Frame& shin = leg.lower.frame;
    const float length = leg.lower.length;
    const auto ribbed = [=](glm::vec3 at) {
        // The lines are about 0.43 radians apart. The shift of 0.58 is half a period plus half the
        // line's width of 0.16, so a cane faces the front, with lines at 0.22 on either side.
        const bool canes = glm::fract(std::atan2(at.x, at.z - 0.02f) * 2.3f + 0.58f) < 0.16f;
        const bool rolls = glm::fract(at.y * 21 + 0.4f) < 0.16f;
        // Upright canes cover the shin, and rolls lying across cover the knee above them.
        return Paint{part, (at.y > 0.07f ? canes : rolls) ? kStitching : kChalk};
    };
    // The last two rows are set back from the ankle, so the shin has to be longer than 0.285 for
    // the rows to stay in order.
    figure.push_back({loft(shin,
                           {{-0.075f, 0.06f, 0.035f, 0.06f},
                            {-0.045f, 0.094f, 0.066f, 0.05f},
                            {0.02f, 0.1f, 0.078f, 0.046f},
                            {0.1f, 0.096f, 0.072f, 0.036f},
                            {0.24f, 0.088f, 0.068f, 0.03f},
                            {length - 0.045f, 0.084f, 0.066f, 0.03f},
                            {length - 0.02f, 0.06f, 0.045f, 0.034f}},
                           0.25f),
                      part, ribbed});

    // The flap above the knee is stiff, so it follows the thigh only part of the way.
    const Frame& thigh = leg.upper.frame;
    // Bones point down, so the minus sign sends the flap up from the knee. With the knee bent by
    // 90 degrees, the weights 1 and 0.45 turn it about 66 degrees away from the shin's line. Being
    // unequal, they also keep the sum from vanishing on a fully folded leg.
    const Frame flap = Frame::along(shin.origin, -(thigh.axes[1] + 0.45f * shin.axes[1]), thigh.axes[2] + shin.axes[2]);
    figure.push_back({loft(flap,
                           {{0, 0.085f, 0.05f, 0.055f},
                            {0.08f, 0.092f, 0.046f, 0.06f},
                            {0.16f, 0.08f, 0.036f, 0.066f},
                            {0.2f, 0.04f, 0.018f, 0.072f}},
                           0.25f),
                      part, plain(part, kChalk)});
    // The straps' radii are slightly larger than the trouser leg at these heights, so they show
    // behind the pad instead of sinking into the cloth.
    for (const auto& [height, radius] : {std::pair{0.11f, 0.083f}, {0.28f, 0.067f}}) {
        figure.push_back({loft(shin.moved({0, height, -0.004f}),
                               {{-0.019f, radius, radius}, {0.019f, radius - 0.002f, radius - 0.002f}}),
                          part, plain(part, kChalk), 0.5f});
    }
}

void addGlove(Figure& figure, const Bone& forearm, const Frame& bat, float onBat, Side side)
{
    const Part part = onSide(Part::LeftGlove, side);
    const Frame wrist = forearm.frame.moved({0, forearm.length - 0.085f, 0});
    figure.push_back(
        {loft(wrist,
              {{-0.034f, 0.04f, 0.04f}, {-0.028f, 0.052f, 0.052f}, {0.02f, 0.051f, 0.051f}, {0.04f, 0.044f, 0.044f}}),
         part,
         [=](glm::vec3 at) {
             return Paint{part, within(at.y, -0.008f, 0.011f) ? kNavy : kChalk};
         },
         0.8f});

    // The fingers are padded rolls that lie side by side along the handle.
    const glm::vec3 handle = glm::mix(forearm.frame.axes[2], bat.axes[1], onBat);
    const Frame fist = Frame::along(forearm.end(), handle, forearm.frame.axes[1]);
    figure.push_back({ellipsoid(fist.moved({0, 0, -0.012f}), {0.056f, 0.06f, 0.064f}), part, plain(part, kChalk)});
    for (int finger = 0; finger < 4; ++finger) {
        // Subtracting 1.5 centres the four rolls on the fist, at -0.0405, -0.0135, 0.0135 and
        // 0.0405. Their half-height of 0.021 exceeds half the spacing, so neighbours overlap
        // without gaps.
        const Frame roll = fist.moved({0, 0.027f * (static_cast<float>(finger) - 1.5f), 0.012f});
        const float size = finger == 0 || finger == 3 ? 0.052f : 0.058f;
        figure.push_back(
            {ellipsoid(roll, {size, 0.021f, size}), part, plain(part, finger == 3 ? kRed : kChalk), 0.55f});
    }
}

void addBat(Figure& figure, const Frame& bat)
{
    // The handle runs from -0.135 to 0.195 and the blade starts at 0.165, so the two overlap. The
    // grip's rings are measured from the moved origin, not from the bat's.
    figure.push_back({capsule(bat.moved({0, -0.135f, 0}), 0.33f, 0.022f, 0.02f), Part::Bat, [](glm::vec3 at) {
                          return Paint{Part::Bat, kRed * (glm::fract(at.y * 45) < 0.3f ? 0.75f : 1.0f)};
                      }});
    // From 0.225 to 0.71 depth plus shift comes to 0.019, which keeps the striking face flat while
    // the back swells, deepest at 0.6.
    figure.push_back({loft(bat,
                           {{0.165f, 0.022f, 0.016f},
                            {0.19f, 0.048f, 0.018f},
                            {0.225f, 0.067f, 0.019f},
                            {0.3f, 0.07f, 0.022f, -0.003f},
                            {0.45f, 0.07f, 0.028f, -0.009f},
                            {0.6f, 0.07f, 0.031f, -0.012f},
                            {0.71f, 0.07f, 0.024f, -0.005f},
                            {0.76f, 0.067f, 0.018f},
                            {0.775f, 0.048f, 0.013f}},
                           0.85f),
                      Part::Bat, [](glm::vec3 at) {
                          return Paint{Part::Bat, bladeColour(at)};
                      }});
}

void addBall(Figure& figure, const Frame& hand)
{
    figure.push_back({ellipsoid(hand.moved({0, 0.055f, -0.035f}), glm::vec3(0.052f)), Part::Ball,
                      [](glm::vec3 at) {
                          // Taking the absolute value gives two rows of stitching, from 0.003 to
                          // 0.009 on either side of the middle.
                          return Paint{Part::Ball, within(std::abs(at.x), 0.006f, 0.003f) ? kStitching : kChalk};
                      },
                      0.7f});
}

} // namespace contentgen::players
