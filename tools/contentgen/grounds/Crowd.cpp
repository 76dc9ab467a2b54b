/*
 * Paints spectators, flags, parasols and banners, taking their colours from the venue's "crowd"
 * entry. Spectators, flags and parasols are shaped in metres around one seat or foot point and
 * scaled by `metre`, while a banner is laid along a ring. Shapes go down back to front, so the
 * order of calls decides what covers what. The dice are the easel's own, so adding, dropping or
 * reordering a draw changes what is painted after it from the same easel.
 */
#include "grounds/Crowd.h"

#include <array>

namespace contentgen::grounds {
namespace {

constexpr std::array<Colour, 5> kSkins = {
    {{0.95f, 0.76f, 0.6f}, {0.87f, 0.64f, 0.45f}, {0.76f, 0.52f, 0.34f}, {0.62f, 0.4f, 0.25f}, {0.45f, 0.29f, 0.19f}}};
constexpr std::array<Colour, 4> kHair = {
    {{0.1f, 0.08f, 0.08f}, {0.14f, 0.1f, 0.08f}, {0.28f, 0.17f, 0.1f}, {0.62f, 0.5f, 0.34f}}};

/// All of them, though the dice may hang only some, so that each is checked.
std::vector<Slogan> slogansOf(const Source& banners)
{
    std::vector<Slogan> slogans;
    for (const Source& banner : banners.items())
        slogans.push_back({banner["text"].text(), banner["cloth"].colour(), banner["ink"].colour()});
    return slogans;
}

} // namespace

Crowd::Crowd(Easel& easel)
    : m_brush(easel.brush), m_dice(easel.dice), m_teams(coloursOf(easel.venue["crowd"]["teams"])),
      m_clothes(coloursOf(easel.venue["crowd"]["clothes"])), m_slogans(slogansOf(easel.venue["crowd"]["banners"])),
      m_loyalty(easel.venue["crowd"]["loyalty"].number())
{
    // Starts the cycle of slogans at a random one; paintBanner wraps the count round the list.
    m_bannersHung = static_cast<size_t>(m_dice.roll() * m_slogans.size());
}

Colour Crowd::pickTeam()
{
    return m_dice.pick(m_teams);
}

void Crowd::paintSpectator(Point seat, float metre, Colour team, const Lighting& lighting)
{
    const Colour cloth = m_dice.chance(m_loyalty) ? team : m_dice.pick(m_clothes);
    const Colour shirt = lighting.on(cloth * m_dice.between(0.78f, 1));
    const Colour skin = lighting.on(m_dice.pick(kSkins));
    const bool cheering = m_dice.chance(0.16f);
    // Cheering lifts the shoulders from 0.5-0.64 m to 0.72-0.86 m, as if the spectator stood up.
    const float shoulders = m_dice.between(0.5f, 0.64f) + (cheering ? 0.22f : 0);
    const float lean = m_dice.between(-0.05f, 0.05f);
    // The lean grows with height, so the seat stays put while the head sways.
    const auto at = [&](float x, float y) { return seat + metre * Point(x + lean * y, y); };

    if (cheering) {
        for (const float side : {-1.0f, 1.0f})
            m_brush.stroke({at(0.26f * side, shoulders - 0.1f), at(0.44f * side, shoulders + 0.5f)}, 0.13f * metre,
                           skin);
    }
    m_brush.fill({at(-0.3f, -0.1f), at(-0.34f, shoulders - 0.18f), at(-0.2f, shoulders), at(0.2f, shoulders),
                  at(0.34f, shoulders - 0.18f), at(0.3f, -0.1f)},
                 shirt);
    m_brush.fill({at(0.14f, -0.1f), at(0.2f, shoulders), at(0.34f, shoulders - 0.18f), at(0.3f, -0.1f)}, shirt * 0.72f);
    // Hair or hat goes first. It reaches 0.43 m above the shoulders and the face only 0.31 m, so
    // 0.12 m shows over the face.
    m_brush.disc(at(0, shoulders + 0.22f), 0.21f * metre,
                 lighting.on(m_dice.chance(0.25f) ? cloth : m_dice.pick(kHair)));
    m_brush.disc(at(0, shoulders + 0.14f), 0.17f * metre, skin);
}

void Crowd::paintFlag(Point foot, float metre, Colour team, const Lighting& lighting)
{
    const Point top = foot + metre * Point(m_dice.between(-0.35f, 0.35f), 2.5f);
    const float phase = m_dice.between(0, 6);
    // The square root is 0 at the pole, which holds that edge still, and lets the wave grow to 0.2
    // m at the free end.
    const auto cloth = [&](float along, float down) {
        return top + metre * Point(1.9f * along, 0.2f * std::sqrt(along) * std::sin(phase + 6 * along) - 1.2f * down);
    };
    const auto edge = [&](float down) { return trace(8, [&](float along) { return cloth(along, down); }); };
    const Outline whole = between(edge(0), edge(1));

    m_brush.stroke({foot, top}, 0.09f * metre, lighting.on(kWhite * 0.85f));
    m_brush.fill(whole, lighting.on(team));
    m_brush.fill(between(edge(0.36f), edge(0.64f)), lighting.on(m_dice.chance(0.6f) ? kWhite : pickTeam()));
    // Bands of black at changing opacity, laid over the stripe as well, give the look of folds.
    m_brush.fill(whole, Fade{cloth(0, 0),
                             cloth(0, 0) + Point(1.9f * metre, 0),
                             {{kBlack, 0.15f}, {kBlack, 0}, {kBlack, 0.28f}, {kBlack, 0}, {kBlack, 0.12f}}});
}

void Crowd::paintParasol(Point foot, float metre, const Lighting& lighting)
{
    constexpr int kPanels = 5;
    const Point tip = foot + metre * Point(m_dice.between(-0.25f, 0.25f), 2.3f);
    const Colour colour = pickTeam();
    const auto rib = [&](int index) {
        // Runs from -1 at rib 0 to 1 at rib 5, with rib 1 at -0.6. The float factor comes first,
        // which avoids integer division.
        const float side = 2.0f * index / kPanels - 1;
        return trace(5, [&](float t) { return tip + metre * Point(1.35f * side * t, -0.8f * t * t); });
    };
    m_brush.stroke({foot, tip}, 0.09f * metre, lighting.on(kWhite));
    for (int panel = 0; panel < kPanels; ++panel)
        m_brush.fill(between(rib(panel), rib(panel + 1)), lighting.on(panel % 2 ? kWhite : colour));
}

void Crowd::paintBanner(Ring ring, float bearing, const Lighting& lighting)
{
    // Without slogans the remainder below would divide by zero.
    if (m_slogans.empty())
        return;
    const Slogan& slogan = m_slogans[m_bannersHung++ % m_slogans.size()];
    // Half the width grows with the text: 10 characters give 0.45 + 3.7 = 4.15 m either side of
    // the bearing, then turned into degrees.
    const float half = (0.45f + 0.37f * slogan.text.size()) * ring.degreesPerMetre();
    const Span span{bearing - half, bearing + half};
    // The shadow sits lower than the cloth that covers it, so only a strip from -0.9 to -0.68
    // shows beneath.
    m_brush.fill(band(ring.raised(-0.9f), ring.raised(0.5f), span), {lighting.shadow, 0.5f});
    m_brush.fill(band(ring.raised(-0.68f), ring.raised(0.68f), span), lighting.on(slogan.cloth));
    letterOnRing(m_brush, slogan.text, ring, bearing, 0.76f, lighting.on(slogan.ink));
}

} // namespace contentgen::grounds
