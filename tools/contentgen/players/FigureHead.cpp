/*
 * Builds a head with its neck, hair and headwear, with eyes, brows and mouth painted on rather
 * than modelled. All but the neck hangs on one frame whose axes carry the outfit's head size, so
 * skull, hair and hat scale together. The face paint is a chain: it asks for the eyes, then the
 * mouth, and an empty answer means that the point belongs to neither and the next layer decides. A
 * ball for a head shares the face and headwear but gets no nose, ears or hair.
 */
#include "players/Figure.h"

#include <optional>

namespace contentgen::players {
namespace {

using namespace palette;

// Applied after the axes are scaled, so a bigger head also sits further from the neck: at a size
// of 1.2 the height of 0.125 becomes 0.15.
constexpr glm::vec3 kHeadFromNeck{0, 0.125f, 0.018f};
constexpr glm::vec2 kEye{0.056f, -0.002f};

bool inOval(glm::vec2 point, glm::vec2 middle, glm::vec2 radii)
{
    // Dividing by the radii turns the oval into a unit circle, and comparing the squared length
    // saves a square root. Neither radius may be zero.
    const glm::vec2 offset = (point - middle) / radii;
    return glm::dot(offset, offset) < 1;
}

std::optional<Paint> eyePaint(glm::vec2 at, const Outfit& outfit)
{
    // Folding the left half onto the right lets one test serve both eyes. Details that must not be
    // mirrored use the unfolded point instead.
    const glm::vec2 folded(std::abs(at.x), at.y);
    if (outfit.sunglasses) {
        // The second test is a bar from 0.01 to 0.026 in height that spans the whole front of the
        // face. It joins the lenses and carries on past them as the arms of the glasses.
        if (!inOval(folded, kEye + glm::vec2(0.006f, 0), {0.052f, 0.036f}) && !within(at.y, 0.018f, 0.008f))
            return {};
        // Measured from each lens's own side without mirroring, so both glints lean the same way,
        // as light from one source would.
        const bool glint = within(at.y - (at.x - std::copysign(kEye.x, at.x)), 0.004f, 0.008f) && at.y < 0.02f;
        return Paint{Part::Eyes, glint ? glm::vec3(0.45f, 0.6f, 0.85f) : kInk};
    }
    // From far off, one dark oval takes the place of white, iris, pupil and brow.
    if (outfit.distant)
        return inOval(folded, kEye, {0.025f, 0.032f}) ? std::optional(Paint{Part::Face, kInk}) : std::nullopt;
    if (inOval(folded, kEye, {0.029f, 0.031f})) {
        // The pupils sit 0.004 nearer the nose than the eyes' centres. From here the tests go from
        // the smallest oval to the largest, since each would hide the ones inside it.
        const glm::vec2 pupil(std::copysign(kEye.x - 0.004f, at.x), kEye.y + 0.001f);
        if (inOval(at, pupil + glm::vec2(0.006f, 0.009f), glm::vec2(0.0058f)))
            return Paint{Part::Eyes};
        if (inOval(at, pupil, {0.0115f, 0.0145f}))
            return Paint{Part::Eyes, kInk};
        return Paint{Part::Eyes, inOval(at, pupil, {0.0185f, 0.023f}) ? glm::vec3(0.36f, 0.21f, 0.11f) : kWhite};
    }
    if (inOval(folded, kEye + glm::vec2(0.001f, 0.004f), {0.0325f, 0.0335f}))
        return Paint{Part::Face, glm::vec3(0.16f)};
    const float across = (folded.x - 0.062f) / 0.036f;
    // The brow runs from 0.026 to 0.098 on either side, drops by 0.008 towards its ends and thins
    // to nothing there. The test on across has to come first, as beyond 1 the square root would be
    // of a negative number. A ball has no hair, so its brows belong to the face.
    if (std::abs(across) < 1 &&
        within(at.y, 0.055f - 0.008f * across * across, 0.0085f * std::sqrt(1 - across * across * across * across)))
        return Paint{outfit.ballHead ? Part::Face : Part::Hair, glm::vec3(outfit.ballHead ? 0.16f : 0.8f)};
    return {};
}

std::optional<Paint> mouthPaint(glm::vec2 at, float open)
{
    // Opening the mouth narrows it, from a half-width of 0.056 to 0.048 at 1. Points past the
    // corners must leave here, because pow below cannot take a negative base.
    const float across = at.x / (0.056f - 0.008f * open);
    if (std::abs(across) >= 1)
        return {};
    // The corners lie above the middle, which makes a smile: closed, they are at -0.068 against
    // -0.086. Opening flattens the curve, to -0.078 at 1.
    const float upperLip = -0.086f + (0.018f - 0.01f * open) * across * across;
    const float depth = (0.026f + 0.03f * open) * std::pow(1 - across * across, 0.7f);
    const float below = upperLip - at.y;
    if (below < -0.0035f || below > depth + 0.0035f)
        return {};
    // The outline is 0.0035 wide and lies outside the mouth, above the upper edge and below the
    // lower one.
    if (below < 0 || below > depth)
        return Paint{Part::Face, {0.3f, 0.16f, 0.16f}};
    // The layers lie at fixed depths under the upper lip: white to 0.016, then dark, then pink
    // beyond 0.036. The mouth is 0.026 deep in the middle when closed, so pink appears only once
    // open passes one third.
    if (below < 0.016f)
        return Paint{Part::Eyes};
    return Paint{Part::Eyes, below > 0.036f ? glm::vec3(0.86f, 0.36f, 0.36f) : glm::vec3(0.33f, 0.07f, 0.1f)};
}

/// The stitched seam of the ball, running over the crown from ear to ear.
bool onSeam(glm::vec3 at)
{
    // Folding about z = 0.035 gives two rows of stitches, centred at 0.019 and 0.051. The angle is
    // counted from the crown, with a stitch every seventh of a radian.
    const float fromSeam = std::abs(at.z - 0.035f);
    return within(fromSeam, 0.016f, 0.007f) && glm::fract(std::atan2(at.x, at.y) * 7) < 0.55f;
}

Paint facePaint(glm::vec3 at, const Outfit& outfit, float mouth)
{
    // Has to come before the cut at 0.03, since the rear row of stitches lies behind it and would
    // be lost.
    if (outfit.ballHead && onSeam(at))
        return {Part::Eyes, kChalk};
    // The features are tested by x and y alone, so without this cut they would appear on the back
    // of the head as well.
    if (at.z < 0.03f)
        return {Part::Face};
    if (const std::optional<Paint> eye = eyePaint(at, outfit))
        return *eye;
    if (const std::optional<Paint> lips = mouthPaint(at, mouth))
        return *lips;
    // The beard's edge is level up to 0.04 from the middle and then climbs towards the ears: at
    // 0.1 it is at about -0.034. The max keeps the base of pow from going negative. Eyes and mouth
    // have been settled by now, so the beard cannot cover the lips.
    const float beardLine = -0.066f + 5 * std::pow(std::max(0.0f, std::abs(at.x) - 0.04f), 1.8f);
    if (outfit.whiskers == Whiskers::Beard && at.y < beardLine)
        return {Part::Hair};
    // The edges are given from high to low, so the blush is 1 at the cheek's centre and fades to 0
    // at a distance of 0.04.
    const float blush = glm::smoothstep(0.04f, 0.0f, glm::distance(glm::vec2(std::abs(at.x), at.y), {0.088f, -0.052f}));
    return {Part::Face, glm::mix(kWhite, {1.0f, 0.87f, 0.85f}, blush)};
}

void addSkull(Figure& figure, const Frame& head, const Outfit& outfit, float mouth)
{
    // Captured by value, because the paint stays in the figure after outfit and mouth are gone.
    const auto paint = [=](glm::vec3 at) { return facePaint(at, outfit, mouth); };
    if (outfit.ballHead) {
        // The radius is close to the skull's own size, so the same face coordinates fit both
        // shapes.
        figure.push_back({ellipsoid(head, glm::vec3(0.16f)), Part::Face, paint, 1, true});
        return;
    }
    figure.push_back({loft(head,
                           {{-0.172f, 0.025f, 0.02f, 0.05f},
                            {-0.155f, 0.072f, 0.068f, 0.04f},
                            {-0.11f, 0.114f, 0.112f, 0.02f},
                            {-0.045f, 0.134f, 0.138f, 0.004f},
                            {0.03f, 0.138f, 0.146f},
                            {0.095f, 0.118f, 0.128f, -0.003f},
                            {0.14f, 0.072f, 0.08f, -0.004f},
                            {0.156f, 0.02f, 0.02f, -0.004f}},
                           0.08f),
                      Part::Face, paint});
    figure.push_back({ellipsoid(head.moved({0, -0.038f, 0.14f}).turned({0, -18, 0}), {0.022f, 0.026f, 0.026f}),
                      Part::Face, plain(Part::Face, {1.0f, 0.94f, 0.92f}), outfit.distant ? 0 : 0.35f});
    for (const Side side : kSides) {
        const float x = outwards(side);
        figure.push_back(
            {ellipsoid(head.moved({0.137f * x, -0.025f, -0.005f}).turned({-25 * x, 0, 0}), {0.017f, 0.036f, 0.026f}),
             Part::Face,
             {},
             0.7f});
        if (outfit.whiskers == Whiskers::Moustache) {
            figure.push_back({ellipsoid(head.moved({0.032f * x, -0.069f, 0.134f}).turned({20 * x, 0, 12 * x}),
                                        {0.04f, 0.015f, 0.018f}),
                              Part::Hair,
                              {},
                              0.4f});
        }
    }
}

void addCurls(Figure& figure, const Frame& head)
{
    constexpr int kCurls = 34;
    constexpr float kGoldenAngle = 2.39996f;
    for (int i = 0; i < kCurls; ++i) {
        // Equal steps in height cover equal areas of a sphere, and the golden angle keeps
        // successive curls from lining up. The heights run from 0.98 down to -0.13, just past the
        // widest part. They must stay between -1 and 1 for the square root below.
        const float up = 1 - 1.15f * (static_cast<float>(i) + 0.5f) / kCurls;
        const float bearing = kGoldenAngle * static_cast<float>(i);
        const glm::vec2 around = glm::vec2(std::sin(bearing), std::cos(bearing)) * std::sqrt(1 - up * up);
        // Turning before moving tilts the whole spread of curls towards the back, which leaves the
        // forehead clear.
        const Frame curl = head.turned({0, -38, 0}).moved(0.15f * glm::vec3(around.x, up, around.y));
        figure.push_back({ellipsoid(curl, glm::vec3(0.055f)), Part::Hair, {}, 0.8f});
    }
}

void addHair(Figure& figure, const Frame& head, const Outfit& outfit)
{
    figure.push_back(
        {dome(head.moved({0, 0.005f, -0.006f}), {0.15f, 0.17f, 0.16f}, {56, 57, 62, 100, 98, 118, 130, 134}),
         Part::Hair});
    if (outfit.hair == HairStyle::Long)
        figure.push_back({ellipsoid(head.moved({0, -0.07f, -0.085f}), {0.145f, 0.14f, 0.09f}), Part::Hair});
    // Curls and locks would poke through a hat, so under headwear the hair ends with the close cap
    // and, for Long, the mass behind the neck.
    if (outfit.headwear != Headwear::None || outfit.hair == HairStyle::Short)
        return;
    if (outfit.hair == HairStyle::Curls)
        return addCurls(figure, head);
    // Long hair without headwear gets these locks too. Locks further from the middle sit lower and
    // are turned more, so the tuft fans out, and the uneven positions keep it from being
    // symmetrical.
    for (const float across : {-1.0f, -0.35f, 0.3f, 0.95f}) {
        const Frame lock = head.moved({0.072f * across, 0.148f - 0.022f * across * across, 0.058f});
        figure.push_back({ellipsoid(lock.turned({18 + 12 * across, -6, 20 * across}), {0.044f, 0.042f, 0.1f}),
                          Part::Hair,
                          {},
                          0.8f});
    }
}

Paint helmetPaint(glm::vec3 at)
{
    const glm::vec2 folded(std::abs(at.x), at.z);
    // The vents are laid out as seen from above, folded to give two on each side. Without y > 0
    // the ovals would also mark any lower surface beneath them.
    const bool vent = at.y > 0 && (inOval(folded, {0.07f, -0.06f}, {0.009f, 0.022f}) ||
                                   inOval(folded, {0.07f, 0.03f}, {0.009f, 0.022f}));
    if (vent)
        return {Part::Cap, glm::vec3(0.35f)};
    if (at.z > 0 && inOval(at, {0, 0.105f}, {0.026f, 0.025f}))
        return {Part::Grille, inOval(at, {0, 0.105f}, {0.016f, 0.0155f}) ? kRed : kChalk};
    return {Part::Cap, glm::vec3(within(folded.x, 0.034f, 0.004f) ? 0.78f : 1)};
}

void addGrille(Figure& figure, const Frame& head)
{
    const auto addBar = [&](const std::vector<glm::vec3>& points) {
        figure.push_back(
            {wire(head, points, 0.0062f), Part::Grille, plain(Part::Grille, {0.84f, 0.87f, 0.93f}), 0.38f});
    };
    // The height of each bar at the front and at the side, and how far it stands out.
    for (const glm::vec3 bar :
         {glm::vec3(-0.058f, -0.035f, 0.215f), {-0.142f, -0.065f, 0.212f}, {-0.195f, -0.095f, 0.18f}}) {
        // Each bar is already most of the way to its front height here: the first one gives -0.035
        // * 0.2 - 0.058 * 0.8, or about -0.053.
        const float between = glm::mix(bar.y, bar.x, 0.8f);
        addBar({{-0.168f, bar.y, 0},
                {-0.138f, between, bar.z * 0.62f},
                {0, bar.x, bar.z},
                {0.138f, between, bar.z * 0.62f},
                {0.168f, bar.y, 0}});
    }
    for (const Side side : kSides) {
        const float x = outwards(side);
        // These points repeat, rounded, where the three bars pass x = 0.138, such as -0.053 high
        // and 0.215 * 0.62 = 0.133 out. Change a bar and its point here has to change too, or the
        // upright no longer meets it.
        addBar({{0.138f * x, -0.053f, 0.133f}, {0.138f * x, -0.127f, 0.131f}, {0.138f * x, -0.175f, 0.112f}});
        figure.push_back({ellipsoid(head.moved({0.165f * x, -0.052f, -0.008f}), {0.016f, 0.058f, 0.045f}), Part::Cap,
                          plain(Part::Cap, glm::vec3(0.62f)), 0.7f});
    }
}

Paint capPaint(glm::vec3 at)
{
    if (at.z > 0 && inOval(at, {0, 0.092f}, glm::vec2(0.024f)))
        return {Part::Print, inOval(at, {0, 0.092f}, glm::vec2(0.015f)) ? kRed : kChalk};
    // Seen from above, the seams are two straight lines that cross at the crown, each about 30
    // degrees from the front-to-back line.
    const bool seam = within(std::abs(at.x), std::abs(at.z) * 0.58f, 0.003f);
    return {Part::Cap, glm::vec3(seam ? 0.78f : 1)};
}

void addHeadwear(Figure& figure, const Frame& head, Headwear headwear)
{
    switch (headwear) {
    case Headwear::None:
        break;
    case Headwear::Helmet:
        figure.push_back(
            {dome(head.moved({0, 0.018f, -0.006f}), {0.168f, 0.178f, 0.182f}, {73, 73, 78, 100, 108, 112, 114, 114}),
             Part::Cap, helmetPaint, 1, true});
        figure.push_back({ellipsoid(head.moved({0, 0.078f, 0.135f}).turned({0, -2, 0}), {0.128f, 0.014f, 0.118f}),
                          Part::Cap, plain(Part::Cap, glm::vec3(0.9f))});
        addGrille(figure, head);
        break;
    case Headwear::Cap:
        figure.push_back({dome(head.moved({0, 0.03f, -0.005f}), {0.158f, 0.162f, 0.17f}, {74, 76, 84, 92, 95}),
                          Part::Cap, capPaint});
        figure.push_back({ellipsoid(head.moved({0, 0.082f, 0.15f}), {0.122f, 0.012f, 0.122f}), Part::Cap,
                          plain(Part::Cap, glm::vec3(0.9f))});
        figure.push_back({ellipsoid(head.moved({0, 0.192f, -0.005f}), {0.016f, 0.01f, 0.016f}), Part::Cap, {}, 0.6f});
        break;
    case Headwear::SunHat: {
        // Crown and brim share this tilted frame, so they stay joined when it changes.
        const Frame hat = head.moved({0, 0.074f, -0.005f}).turned({0, -3, 0});
        figure.push_back(
            {loft(hat, {{0, 0.157f, 0.166f}, {0.06f, 0.15f, 0.16f}, {0.115f, 0.132f, 0.14f}, {0.135f, 0.07f, 0.075f}}),
             Part::Cap, [](glm::vec3 at) {
                 return Paint{Part::Cap, at.y < 0.048f ? kNavy : kWhite};
             }});
        figure.push_back({ellipsoid(hat, {0.265f, 0.014f, 0.275f}), Part::Cap});
        break;
    }
    }
}

} // namespace

void addHead(Figure& figure, const Skeleton& skeleton, const Outfit& outfit, float mouth)
{
    // Scaled axes scale every shape that is built on them.
    const Frame head = Frame{skeleton.neck.origin, skeleton.neck.axes * outfit.headSize}.moved(kHeadFromNeck);
    const glm::vec3 nape = skeleton.chest.at({0, 0.04f, 0});
    // The neck is stretched between a point on the chest and one inside the head, so it closes the
    // gap however the two are turned. Its length follows the head's size, but its radii do not.
    const glm::vec3 neck = head.at({0, -0.06f, -0.02f}) - nape;
    figure.push_back({capsule(Frame::along(nape, neck, head.axes[2]), glm::length(neck), 0.062f, 0.06f), Part::Face});
    addSkull(figure, head, outfit, mouth);
    if (!outfit.ballHead)
        addHair(figure, head, outfit);
    // The ball's radius of 0.16 is more than the cap's half-width of 0.158, so headwear is
    // enlarged to 0.164 there and raised a little to stay outside the ball.
    addHeadwear(figure, outfit.ballHead ? Frame{head.at({0, 0.012f, 0}), head.axes * 1.04f} : head, outfit.headwear);
}

} // namespace contentgen::players
