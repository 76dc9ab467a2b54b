/*
 * Paints a roof bay by bay between its front edge, the eaves, and the wall at its back. A profile
 * function gives the heights of the front's lower and upper edge, and `paintBay` traces both to
 * fill the underside and the front. Flags are painted before the bays, which hide the feet of
 * their masts, and lamps after them, so that their glare lies over the roof.
 */
#include "grounds/Roof.h"

#include "grounds/Crowd.h"

#include <glm/gtc/constants.hpp>

#include <map>

namespace contentgen::grounds {
namespace {

/// The front of one bay: the heights of its lower and upper edge above the eaves, from one side (0) to the other (1).
using Profile = glm::vec2 (*)(float along);

glm::vec2 flat(float)
{
    return {0, 1};
}

glm::vec2 sail(float along)
{
    // Rises in a straight line from 0 at the sides to 1 in the middle. Its cube adds little until
    // close to the middle, which draws out a sharp tip: the upper edge is 0.35 at the sides, 1.3 a
    // quarter of the way along and 3.75 at the peak.
    const float nearPeak = 1 - std::abs(2 * along - 1);
    return {0.7f * std::sin(glm::pi<float>() * along), 0.35f + 1.4f * nearPeak + 2 * std::pow(nearPeak, 3.0f)};
}

glm::vec2 shell(float along)
{
    // Both edges follow the same arch, but the upper one rises more, so the front thickens from
    // 0.45 at the sides to 1.15 in the middle.
    const float vault = std::sin(glm::pi<float>() * along);
    return {1.9f * vault, 0.45f + 2.6f * vault};
}

Profile profileOf(const Source& shape)
{
    static const std::map<std::string, Profile> kShapes = {{"flat", flat}, {"sails", sail}, {"shells", shell}};
    return shape.lookUp(kShapes, "is not flat, sails or shells");
}

void paintBay(Brush& brush, const Source& roof, Ring eaves, Ring backWall, Span bay)
{
    constexpr int kSteps = 16;
    const Profile profile = profileOf(roof["shape"]);
    const Colour colour = roof["colour"].colour();
    const Colour underside = roof["underside"].colour();
    // Ties a position along the bay to a point of the picture. The lip, the ribs and the fade all
    // use it, so they meet exactly.
    const auto lipAt = [&](float t) { return eaves.raised(profile(t).x).at(bay.at(t)); };
    const Outline lip = trace(kSteps, lipAt);
    const Outline top = trace(kSteps, [&](float t) { return eaves.raised(profile(t).y).at(bay.at(t)); });

    // The underside reaches from the lip back to the wall and darkens on the way.
    brush.fill(between(lip, arc(backWall, bay)),
               Fade{lipAt(0.5f), backWall.at(bay.at(0.5f)), {underside, underside * 0.55f}});
    // There is no rib at 1, because the next bay draws its own at 0. That one is heavier and marks
    // the joint.
    for (const float rib : {0.0f, 0.25f, 0.5f, 0.75f})
        brush.stroke({lipAt(rib), backWall.at(bay.at(rib))}, rib == 0 ? 0.8f : 0.35f,
                     glm::mix(underside, colour, 0.4f));
    const Colour shaded = glm::mix(colour, underside, profile == flat ? 0.1f : 0.5f);
    // The fade ends at the height of its start, so it runs level across the bay. Curved fronts get
    // more of the dark tone than the flat one, which sets neighbouring bays apart.
    brush.fill(between(lip, top), Fade{lip.front(), {lip.back().x, lip.front().y}, {colour, colour, shaded, shaded}});
    brush.stroke(lip, 0.7f, roof["trim"].colour());
}

void paintLamps(Brush& brush, Ring ring, Span span, int count, Colour glare)
{
    for (int lamp = 0; lamp < count; ++lamp) {
        const float bearing = span.part(lamp, count).at(0.5f);
        const float metre = ring.pointsPerMetre(bearing);
        // From large and faint to small and bright, ending with the lamp itself, so that each
        // layer stays visible on the one before.
        brush.glow(ring.at(bearing), glm::vec2(4.5f * metre), {glare, 0.3f});
        brush.glow(ring.at(bearing), glm::vec2(1.2f * metre), {glare, 0.95f});
        brush.disc(ring.at(bearing), 0.27f * metre, kWhite);
    }
}

} // namespace

void paintRoof(Easel& easel, const Source& roof, Ring backWall, Span span, int bays)
{
    // The eaves stand `reach` closer in than the wall.
    const Ring eaves{backWall.radius - roof["reach"].number(), backWall.height + roof.number("lift", 0)};
    if (roof.flag("flags", false)) {
        Crowd crowd(easel);
        // Starts 0.2 below the top of the bay's middle, so that the roof painted afterwards covers
        // the foot: 0.8 up for a flat roof, 3.55 for sails.
        const Ring masts = eaves.raised(profileOf(roof["shape"])(0.5f).y - 0.2f);
        for (int bay = 0; bay < bays; ++bay) {
            const float bearing = span.part(bay, bays).at(0.5f);
            crowd.paintFlag(masts.at(bearing), 1.1f * masts.pointsPerMetre(bearing), crowd.pickTeam(),
                            {kWhite, kBlack, 0});
        }
    }
    for (int bay = 0; bay < bays; ++bay)
        paintBay(easel.brush, roof, eaves, backWall, span.part(bay, bays));
    if (roof.has("lamps"))
        paintLamps(easel.brush, eaves.raised(0.3f), span, bays * roof["lamps"].integer(), roof["glare"].colour());
}

} // namespace contentgen::grounds
