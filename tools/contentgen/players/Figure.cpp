/*
 * Turns a pose and an outfit into a list of surfaces, each a mesh with a part, an outline width
 * and, where needed, a paint. A skeleton is worked out from the pose once, and the add functions
 * then append trunk, limbs, gear and head to the same figure, placing them by the skeleton's
 * frames. Paints are functions of a point in the surface's own coordinates, so patterns move with
 * the body. Order matters above all for bulk: the thickening acts on whatever has been appended so
 * far, so pieces that must keep their size come after it.
 */
#include "players/Figure.h"

namespace contentgen::players {
namespace {

using namespace palette;

constexpr glm::vec3 kTrim{0.66f, 0.66f, 0.72f};
constexpr float kHandLength = 0.06f;

/// The number is an 8, which still reads when the field is mirrored for a left-hander.
bool inNumber(glm::vec2 point)
{
    // A loop is the ring between two ovals whose radii differ by 0.028. The upper ring covers
    // heights 0.323 to 0.427 and the lower one 0.234 to 0.35, so the bottom of one and the top of
    // the other nearly coincide and form the bar of the 8. If one loop moves, the other has to
    // follow.
    const auto inLoop = [&](float middle, glm::vec2 radii) {
        const glm::vec2 outer = (point - glm::vec2(0, middle)) / radii;
        const glm::vec2 inner = (point - glm::vec2(0, middle)) / (radii - 0.028f);
        return glm::length(outer) < 1 && glm::length(inner) > 1;
    };
    return inLoop(0.375f, {0.052f, 0.052f}) || inLoop(0.292f, {0.06f, 0.058f});
}

// The first matching test wins, so their order decides what covers what: neck opening, collar
// border, number, badge, then the bands of the cloth.
Paint shirtPaint(glm::vec3 at, bool numbered)
{
    const bool front = at.z > 0;
    // The right-hand side is negative below 0.455, so the opening is a V with its point there. The
    // next test uses the same slope from 0.425 and leaves a border: at a height of 0.5, skin
    // reaches 0.027 from the middle and chalk 0.045.
    if (front && std::abs(at.x) < (at.y - 0.455f) * 0.6f)
        return {Part::Face, glm::vec3(0.92f)};
    if (front && std::abs(at.x) < (at.y - 0.425f) * 0.6f)
        return {Part::Print, kChalk};
    if (!numbered)
        return {Part::Shirt, front && within(at.x, 0, 0.005f) ? kTrim : kWhite};
    if (!front && inNumber(at))
        return {Part::Print, kChalk};
    if (const float badge = glm::distance(glm::vec2(at), {-0.098f, 0.385f}); front && badge < 0.029f)
        return {Part::Print, badge < 0.018f ? kRed : kChalk};
    // Lines of equal chevron rise with distance from the middle, which bends both chest bands into
    // a V. At x = 0.1 the wide band is centred at 0.27 instead of 0.235.
    const float chevron = at.y - std::abs(at.x) * 0.35f;
    const bool banded = front && (within(chevron, 0.235f, 0.024f) || within(chevron, 0.185f, 0.008f));
    return {Part::Shirt, banded || (within(at.z, 0, 0.034f) && at.y < 0.42f) ? glm::vec3(0.78f, 0.78f, 0.84f) : kWhite};
}

void addTrunk(Figure& figure, const Skeleton& skeleton, const Outfit& outfit)
{
    // The paunch goes in full into the widths at heights 0.1 and 0.2, by half at 0.04 and 0.32,
    // and not at all into the hem and shoulders. With 0.04, the row at 0.2 grows from 0.17 by
    // 0.124 to 0.21 by 0.164 and shifts forward by 0.02.
    const float extra = outfit.paunch;
    const std::vector<Section> shirt = {{0.035f, 0.15f, 0.11f},
                                        {0.04f, 0.178f + extra / 2, 0.134f + extra / 2, extra / 3},
                                        {0.1f, 0.172f + extra, 0.128f + extra, extra / 2},
                                        {0.2f, 0.17f + extra, 0.124f + extra, extra / 2},
                                        {0.32f, 0.19f + extra / 2, 0.136f + extra / 2, 0.004f},
                                        {0.42f, 0.205f, 0.132f},
                                        {0.495f, 0.19f, 0.104f, -0.004f},
                                        {0.54f, 0.11f, 0.075f, -0.006f},
                                        {0.555f, 0.05f, 0.05f}};
    // The shirt follows a function of height instead of one frame, so it bends with the spine. The
    // flag is copied into the paint because the figure may outlive the outfit.
    figure.push_back({loft([&](float y) { return skeleton.spine(y); }, shirt, 0.16f), Part::Shirt,
                      [numbered = outfit.numbered](glm::vec3 at) { return shirtPaint(at, numbered); }});
    // The collar runs from one side of the throat round the back of the neck to the other, leaving
    // a gap of 0.08 at the front for the V of the shirt.
    figure.push_back({wire(skeleton.chest,
                           {{-0.04f, 0.05f, 0.088f},
                            {-0.078f, 0.08f, 0.03f},
                            {-0.062f, 0.096f, -0.046f},
                            {0, 0.1f, -0.07f},
                            {0.062f, 0.096f, -0.046f},
                            {0.078f, 0.08f, 0.03f},
                            {0.04f, 0.05f, 0.088f}},
                           0.02f),
                      Part::Print, plain(Part::Print, kChalk), 0.7f});
    // One mesh joins both legs, so it has to take the part of one of them.
    figure.push_back({loft(skeleton.pelvis,
                           {{-0.135f, 0.05f, 0.04f},
                            {-0.1f, 0.135f, 0.1f, -0.008f},
                            {-0.03f, 0.172f, 0.126f, -0.008f},
                            {0.04f, 0.162f, 0.118f},
                            {0.1f, 0.12f, 0.09f}},
                           0.12f),
                      Part::RightLeg});
}

void addLeg(Figure& figure, const Limb& leg, Side side)
{
    const Part part = onSide(Part::LeftLeg, side);
    // A leg's bones point down, so their x axes point to the figure's left.
    const auto striped = [=](glm::vec3 at) {
        // Multiplying by outwards makes this a test for the outer side on either leg, and y > 0
        // keeps the stripe off the rounded end above the joint.
        return Paint{part, at.x * outwards(side) < 0 && within(at.z, 0, 0.014f) && at.y > 0 ? kTrim : kWhite};
    };
    // The last three rows below are measured back from the ankle, so the rows stay in rising order
    // only while the shin is longer than 0.24.
    const float shin = leg.lower.length;
    figure.push_back({capsule(leg.upper.frame, leg.upper.length, 0.096f, 0.075f), part, striped});
    figure.push_back({loft(leg.lower.frame, {{-0.07f, 0.025f, 0.025f},
                                             {-0.045f, 0.06f, 0.06f},
                                             {0, 0.075f, 0.075f},
                                             {0.12f, 0.073f, 0.077f, -0.006f},
                                             {shin - 0.12f, 0.06f, 0.062f},
                                             {shin - 0.03f, 0.06f, 0.062f},
                                             {shin - 0.015f, 0.045f, 0.045f}}),
                      part, striped});
}

void addArm(Figure& figure, const Limb& arm, bool longSleeves, Side side)
{
    const Part sleeve = onSide(Part::LeftSleeve, side);
    const Part skin = onSide(Part::LeftArm, side);
    // Long sleeves reuse the arm's own shapes, made thicker and given the sleeve's part. Short
    // ones leave those shapes as skin and add a separate sleeve over the upper arm.
    const Part covering = longSleeves ? sleeve : skin;
    const float cloth = longSleeves ? 0.01f : 0;
    const float wrist = arm.lower.length - kHandLength;
    figure.push_back(
        {capsule(arm.upper.frame, arm.upper.length, longSleeves ? 0.076f : 0.06f, 0.05f + cloth), covering});
    figure.push_back({loft(arm.lower.frame, {{-0.046f, 0.02f, 0.02f},
                                             {-0.03f, 0.04f + cloth, 0.04f + cloth},
                                             {0, 0.05f + cloth, 0.05f + cloth},
                                             {0.08f, 0.055f + cloth, 0.053f + cloth},
                                             {wrist - 0.06f, 0.04f + cloth, 0.04f + cloth},
                                             {wrist, 0.036f + cloth, 0.036f + cloth}}),
                      covering});
    if (longSleeves)
        return;
    // The last two rows are 0.002 apart, so the hem turns in sharply to a radius of 0.05. The arm
    // is at least that thick, which hides the sleeve's open end.
    figure.push_back({loft(arm.upper.frame, {{-0.072f, 0.025f, 0.025f},
                                             {-0.05f, 0.058f, 0.058f},
                                             {0, 0.079f, 0.079f},
                                             {0.08f, 0.077f, 0.077f},
                                             {0.155f, 0.072f, 0.072f},
                                             {0.18f, 0.07f, 0.07f},
                                             {0.182f, 0.05f, 0.05f}}),
                      sleeve, [=](glm::vec3 at) {
                          return Paint{sleeve, within(at.y, 0.145f, 0.011f) ? kTrim : kWhite};
                      }});
}

/// `hand` has y along the fingers and z out of the back of the hand.
void addHand(Figure& figure, const Frame& hand, Fingers fingers, Side side)
{
    const Part part = onSide(Part::LeftArm, side);
    const float thumbward = outwards(side);
    // The direction is turned by the axes alone, while the start point needs the origin too, hence
    // the two conversions.
    const auto addDigit = [&](glm::vec3 from, glm::vec3 to, float radius) {
        const Frame frame = Frame::along(hand.at(from), hand.axes * (to - from), hand.axes[0]);
        figure.push_back({capsule(frame, glm::distance(from, to), radius, radius * 0.92f), part, {}, 0.6f});
    };
    figure.push_back({ellipsoid(hand.moved({0, -0.01f, 0}), {0.054f, 0.062f, 0.036f}), part});
    for (int finger = 0; finger < 4; ++finger) {
        // Finger 0 is the one beside the thumb: they stand at 0.036, 0.012, -0.012 and -0.036,
        // mirrored by side. Pointing relies on this numbering, as it stretches finger 0 alone.
        const float x = thumbward * (0.036f - 0.024f * static_cast<float>(finger));
        // Stretched fingers fan out to 1.5 times their spacing, with the outer tips a little
        // lower, at 0.098 against 0.107. Curled ones run towards negative z, into the palm.
        if (fingers == Fingers::Open || (fingers == Fingers::Pointing && finger == 0))
            addDigit({x, 0.02f, 0}, {x * 1.5f, 0.112f - std::abs(x) * 0.4f, -0.012f}, 0.0155f);
        else
            addDigit({x, 0.04f, 0.008f}, {x, 0.03f, -0.04f}, 0.018f);
    }
    // Written for a thumb on the positive x side and mirrored below. Whatever is neither Open nor
    // ThumbUp folds the thumb across the palm.
    const glm::vec3 thumbTip = fingers == Fingers::Open      ? glm::vec3(0.088f, 0.022f, -0.022f)
                               : fingers == Fingers::ThumbUp ? glm::vec3(0.118f, 0.004f, -0.006f)
                                                             : glm::vec3(0.03f, 0.004f, -0.052f);
    addDigit({thumbward * 0.036f, -0.02f, -0.01f}, thumbTip * glm::vec3(thumbward, 1, 1), 0.019f);
}

void addWhistle(Figure& figure, const Frame& chest, float paunch)
{
    // The cord has to clear the belly, so it moves forward with 0.7 of the paunch: 0.1 puts its
    // lowest point at 0.22 instead of 0.15.
    const float front = 0.15f + paunch * 0.7f;
    for (const Side side : kSides) {
        const float x = outwards(side);
        figure.push_back({wire(chest,
                               {{0.085f * x, 0.07f, 0.04f},
                                {0.07f * x, 0, 0.125f},
                                {0.03f * x, -0.1f, front - 0.005f},
                                {0, -0.16f, front}},
                               0.006f),
                          Part::Print, plain(Part::Print, kGold), 0.4f});
    }
    figure.push_back({capsule(chest.moved({0, -0.215f, front + 0.02f}), 0.05f, 0.024f, 0.011f), Part::Print,
                      plain(Part::Print, {0.85f, 0.88f, 0.94f}), 0.6f, true});
}

/// Far down the field the ground is seen almost edge on, so the shadow is drawn much deeper than it would be.
void addShadow(Figure& figure, const Skeleton& skeleton)
{
    // The shadow is centred between feet and head and widened by half their distance, so it lies
    // under a leaning or diving body. With the feet at 0 and the head at 0.4 it runs from -0.46 to
    // 0.86.
    const float feet = (skeleton.feet[kLeft].origin.x + skeleton.feet[kRight].origin.x) / 2;
    const float head = skeleton.neck.origin.x;
    const Frame ground{{(feet + head) / 2, -0.01f, skeleton.pelvis.origin.z}};
    figure.push_back({ellipsoid(ground, {0.46f + std::abs(feet - head) / 2, 0.002f, 0.95f}), Part::Shadow, {}, 0});
}

// Moves each vertex out along its normal, so thin and thick parts gain the same amount: with
// normals of length one, 0.01 makes a limb 0.02 thicker.
void swell(Figure& figure, float metres)
{
    for (Surface& surface : figure) {
        for (Vertex& vertex : surface.mesh.vertices)
            vertex.position += vertex.normal * metres;
    }
}

} // namespace

// The paints hold copies of what they need, so the figure can outlive both arguments and the
// skeleton.
Figure dress(const Pose& pose, const Outfit& outfit)
{
    const Skeleton skeleton(pose);
    Figure figure;
    addTrunk(figure, skeleton, outfit);
    for (const Side side : kSides) {
        const Bone& forearm = skeleton.arms[side].lower;
        const Frame hand = forearm.frame.moved({0, forearm.length, 0});
        addLeg(figure, skeleton.legs[side], side);
        addBoot(figure, skeleton.feet[side], side);
        addArm(figure, skeleton.arms[side], outfit.longSleeves, side);
        // Gloves take the place of bare hands, and the early continue also means that a batter
        // holds no ball, whatever the pose says.
        if (outfit.batting) {
            addPad(figure, skeleton.legs[side], side);
            addGlove(figure, forearm, skeleton.bat, pose.arms[side].onBat, side);
            continue;
        }
        // With the elbow bent and the wrist at ease, the thumb is on the side away from the elbow's point.
        const Frame relaxed = hand.turned({70 * outwards(side), 0, 0});
        addHand(figure, relaxed, static_cast<Fingers>(std::lround(pose.arms[side].fingers)), side);
        // The ball is placed in the turned frame, so it stays on the palm.
        if (side == kRight && pose.ball >= 0.5f)
            addBall(figure, relaxed);
    }
    // A head, bat, whistle or shadow added before this call would be thickened as well. Boots,
    // pads, gloves and a held ball are already in the figure and do grow.
    swell(figure, outfit.bulk);
    addHead(figure, skeleton, outfit, pose.mouth);
    if (outfit.batting)
        addBat(figure, skeleton.bat);
    if (outfit.whistle)
        addWhistle(figure, skeleton.chest, outfit.paunch);
    if (outfit.distant)
        addShadow(figure, skeleton);
    return figure;
}

} // namespace contentgen::players
