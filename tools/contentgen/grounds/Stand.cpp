/*
 * Paints a grandstand or a grass bank from the back to the front. `paintStand` builds one `Stand`
 * from the settings and calls `paint`, which takes the tiers in reverse order and for each one
 * paints the wall, the roof if it is the last tier, the seating and then the extras. Balcony
 * fronts follow in a second pass over all tiers. Places are given by a ring, for distance and
 * height, and a bearing in degrees. Seats, aisles, panes and panels all come from dividing the
 * same span into bays.
 */
#include "grounds/Crowd.h"
#include "grounds/Roof.h"

namespace contentgen::grounds {
namespace {

// Seats and spectators are larger than life, or they would be specks.
constexpr float kRowDepth = 0.9f;
constexpr float kRowRise = 0.72f;
constexpr float kSeatWidth = 0.78f;
constexpr float kAisleWidth = 0.9f;
// The wall behind a tier rises this far above its back edge, and the roof rests on it.
constexpr float kHeadroom = 1.7f;

/// One rake of seats.
struct Tier {
    explicit Tier(const Source& tier)
        : source(tier), front{tier["radius"].number(), tier["floor"].number()}, rows(tier["rows"].integer())
    {
    }

    // `row(rows)` is allowed too: it is one step past the last row and marks the back edge of the
    // tier.
    Ring row(int index) const { return {front.radius + index * kRowDepth, front.height + index * kRowRise}; }

    Source source;
    Ring front;
    int rows;
};

// Holds what the painting steps share, so they need not pass it on. It refers to the easel and the
// layer without owning them, so both must outlive it.
class Stand {
public:
    Stand(Easel& easel, const Source& layer)
        : m_easel(easel), m_brush(easel.brush), m_layer(layer),
          m_crowd(easel), m_span{layer.number("from", -kWidestBearing), layer.number("to", kWidestBearing)},
          m_bays(layer["bays"].integer()),
          m_lawn(layer.flag("lawn", false)), m_lighting{easel.venue["light"].colour(), easel.venue["shadow"].colour(),
                                                        0}
    {
    }

    void paint()
    {
        const std::vector<Source> tiers = m_layer["tiers"].items();
        // The settings list the front tier first. Painting from the other end lets nearer tiers
        // cover those behind.
        for (auto source = tiers.rbegin(); source != tiers.rend(); ++source) {
            const Tier tier(*source);
            const Ring backWall = tier.row(tier.rows).raised(kHeadroom);
            if (!m_lawn)
                paintConcourse(tier, backWall);
            // The first tier painted is the rearmost one, and it alone carries the roof. The roof
            // has to precede the seating, so that spectators stand in front of its underside.
            if (source == tiers.rbegin() && m_layer.has("roof"))
                paintRoof(m_easel, m_layer["roof"], backWall, m_span, m_bays);
            paintSeating(tier);
            paintExtras(tier);
        }
        // Fascias wait until all tiers are done, or the seating of a nearer tier could cover them.
        for (const Source& source : tiers) {
            if (source.has("fascia"))
                paintFascia(Tier(source).front, source["fascia"]);
        }
    }

private:
    Lighting lightingOf(const Tier& tier, int row) const
    {
        const glm::vec2 shade = tier.source["shade"].vec2();
        // Squaring keeps the front rows light and lets the shade gather at the back: half way up,
        // only a quarter of the change has happened, so 0.1 and 0.5 give 0.2.
        const float back = static_cast<float>(row) / tier.rows;
        return {m_lighting.light, m_lighting.shadow, glm::mix(shade.x, shade.y, back * back)};
    }

    /// The wall behind a tier, with a row of glazed boxes.
    void paintConcourse(const Tier& tier, Ring top)
    {
        constexpr int kPanesPerBay = 5;
        // The wall goes down to the ground and 0.4 above the back wall, so nothing behind the tier
        // shows through.
        m_brush.fill(band({top.radius, 0}, top.raised(0.4f), m_span), m_lighting.shadow);
        const Colour glass = m_easel.venue["glass"].colour();
        for (int pane = 0; pane < m_bays * kPanesPerBay; ++pane) {
            const Span span = m_span.part(pane, m_bays * kPanesPerBay);
            // Panes are 1 m tall: they start 0.45 above the back edge and end 0.25 below the top.
            // The random opacity makes some look lit and others dark.
            m_brush.fill(band(tier.row(tier.rows).raised(0.45f), top.raised(-0.25f), {span.at(0.1f), span.at(0.9f)}),
                         {glass, m_easel.dice.between(0.3f, 0.9f)});
        }
    }

    void paintSeating(const Tier& tier)
    {
        const Colour seats = m_layer["seats"].colour();
        // Teams are picked once per bay before any row is painted, so a block of supporters keeps
        // its colour from front to back.
        std::vector<Colour> teams(m_bays);
        for (Colour& team : teams)
            team = m_crowd.pickTeam();

        // The back row comes first, so that each row overlaps the feet of the one behind it.
        for (int row = tier.rows - 1; row >= 0; --row) {
            const Lighting lighting = lightingOf(tier, row);
            const Ring ring = tier.row(row);
            // The band ends at the level of the next row and starts 0.6 below its own, so
            // neighbouring rows overlap without a gap.
            m_brush.fill(band(ring.raised(-0.6f), ring.raised(kRowRise), m_span), lighting.on(seats));
            if (!m_lawn)
                paintSteps(ring, lighting);
            for (int bay = 0; bay < m_bays; ++bay)
                paintRow(ring, m_span.part(bay, m_bays), teams[bay], lighting);
        }
        if (!m_lawn)
            paintEndWalls(tier);
    }

    void paintSteps(Ring ring, const Lighting& lighting)
    {
        const Colour concrete = lighting.on(m_easel.venue["concrete"].colour());
        const float half = kAisleWidth / 2 * ring.degreesPerMetre();
        // Aisles lie on the borders between bays. The two outer edges get none, as the end walls
        // stand there.
        for (int aisle = 1; aisle < m_bays; ++aisle) {
            const float bearing = m_span.part(aisle, m_bays).from;
            const Span span{bearing - half, bearing + half};
            // The dark band is the full step and the lighter one covers its upper half, which
            // reads as two steps to each row.
            m_brush.fill(band(ring.raised(-0.3f), ring.raised(kRowRise), span), concrete * 0.72f);
            m_brush.fill(band(ring.raised(kRowRise / 2), ring.raised(kRowRise), span), concrete);
        }
    }

    void paintRow(Ring ring, Span bay, Colour team, const Lighting& lighting)
    {
        // Half an aisle is kept free on each side of the bay, which together with the neighbour's
        // half makes room for the steps.
        const float margin = m_lawn ? 0 : kAisleWidth / 2 * ring.degreesPerMetre();
        const Span seated{bay.from + margin, bay.to - margin};
        // Rounds down, and the seats then share the whole width: 10 m hold 12 seats of about 0.83
        // m. If the margins leave no room, the count is not positive and the row stays empty.
        const int seats = static_cast<int>((seated.to - seated.from) / (kSeatWidth * ring.degreesPerMetre()));
        const float taken = m_layer.number("full", 0.94f);
        for (int seat = 0; seat < seats; ++seat) {
            // Moves the spectator within the middle 40 percent of the seat, so the rows look less
            // regular but neighbours keep their distance.
            const float bearing = seated.part(seat, seats).at(m_easel.dice.between(0.3f, 0.7f));
            // On a lawn people also sit a little higher or lower, as there are no steps to line
            // them up.
            const Ring sitting = ring.raised(m_lawn ? m_easel.dice.between(-0.25f, 0.25f) : 0);
            if (m_easel.dice.chance(taken))
                m_crowd.paintSpectator(sitting.at(bearing), ring.pointsPerMetre(bearing), team, lighting);
        }
    }

    void paintEndWalls(const Tier& tier)
    {
        const Colour concrete = m_lighting.on(m_easel.venue["concrete"].colour());
        const Ring back = tier.row(tier.rows);
        for (const float bearing : {m_span.from, m_span.to}) {
            // The line of the handrail: up the slope from front to back, then up the rear wall.
            // Its first two points also form the upper edge of the side wall.
            const Outline rake = {tier.front.at(bearing), back.at(bearing), back.raised(kHeadroom).at(bearing)};
            m_brush.fill({Ring{tier.front.radius, 0}.at(bearing), rake[0], rake[1], Ring{back.radius, 0}.at(bearing)},
                         concrete * 0.6f);
            m_brush.stroke(rake, 0.4f * back.pointsPerMetre(bearing), concrete);
        }
    }

    /// The face of a balcony: a strip of panels, each with a word on it.
    void paintFascia(Ring front, const Source& fascia)
    {
        const float depth = fascia["depth"].number();
        // The strip starts slightly above the front row's level and hangs down by `depth`.
        const Ring top = front.raised(0.2f);
        const Ring bottom = top.raised(-depth);
        const std::vector<Colour> colours = coloursOf(fascia["colours"]);
        const std::vector<Source> words = fascia.has("words") ? fascia["words"].items() : std::vector<Source>{};
        // One fill over the whole span comes first, so no background shows through the joints
        // between panels.
        m_brush.fill(band(bottom, top, m_span), colours.front());
        for (int bay = 0; bay < m_bays; ++bay) {
            const Span span = m_span.part(bay, m_bays);
            // Colours and words repeat in turn over the bays. There must be at least one colour,
            // while the words may be absent.
            const Colour colour = colours[bay % colours.size()];
            m_brush.fill(band(bottom, top, span), colour);
            if (fascia.flag("lit", false))
                m_brush.glow(top.raised(-depth / 2).at(span.at(0.5f)),
                             glm::vec2(8, 2.6f) * top.pointsPerMetre(span.at(0.5f)), {colour, 0.55f});
            if (!words.empty())
                letterOnRing(m_brush, words[bay % words.size()].text(), top.raised(-depth / 2), span.at(0.5f),
                             depth * 0.52f, fascia["ink"].colour());
        }
        m_brush.stroke(arc(top, m_span), 0.6f, fascia["rail"].colour());
        m_brush.stroke(arc(bottom, m_span), 0.6f, {m_lighting.shadow, 0.7f});
    }

    /// Camera flashes, flags, parasols and banners. Those that fall by chance keep clear of the bowler's arm.
    void paintExtras(const Tier& tier)
    {
        constexpr float kCalmBearing = 15;
        // Spreads a number of things evenly over the span, each shifted at random within its part,
        // in the front 65 percent of the rows. `paintOne` receives the row, the bearing and the
        // light of the front row.
        const auto scatter = [&](const char* kind, const auto& paintOne) {
            const int count = tier.source.integer(kind, 0);
            for (int index = 0; index < count; ++index) {
                const float bearing = m_span.part(index, count).at(m_easel.dice.between(0.3f, 0.7f));
                const int row = static_cast<int>(m_easel.dice.between(0, tier.rows * 0.65f));
                // The middle stays clear unless the tier starts above eye level. What falls there
                // is dropped and not moved, so fewer than `count` may appear.
                if (std::abs(bearing) > kCalmBearing || tier.front.height > camera::kEye.y)
                    paintOne(tier.row(row), bearing, lightingOf(tier, 0));
            }
        };
        // Flashes avoid the middle on every tier, however high it is.
        for (int flash = tier.source.integer("flashes", 0); flash > 0; --flash) {
            const Ring row = tier.row(static_cast<int>(m_easel.dice.between(1, tier.rows)));
            const float bearing = m_span.at(m_easel.dice.roll());
            if (std::abs(bearing) > kCalmBearing)
                m_brush.glow(row.at(bearing), glm::vec2(0.55f * row.pointsPerMetre(bearing)), kWhite);
        }
        scatter("flags", [&](Ring row, float bearing, const Lighting& lighting) {
            m_crowd.paintFlag(row.raised(0.6f).at(bearing), row.pointsPerMetre(bearing), m_crowd.pickTeam(), lighting);
        });
        scatter("parasols", [&](Ring row, float bearing, const Lighting& lighting) {
            m_crowd.paintParasol(row.at(bearing), row.pointsPerMetre(bearing), lighting);
        });
        // Banners hang at the bearings the settings give, so the check for the middle does not
        // apply to them.
        if (tier.source.has("banners")) {
            for (const Source& bearing : tier.source["banners"].items())
                m_crowd.paintBanner(tier.row(3).raised(m_easel.dice.between(-0.6f, 0.9f)), bearing.number(),
                                    lightingOf(tier, 0));
        }
    }

    Easel& m_easel;
    Brush& m_brush;
    const Source& m_layer;
    Crowd m_crowd;
    Span m_span;
    int m_bays;
    bool m_lawn; ///< A grass bank, without walls or aisles.
    Lighting m_lighting;
};

} // namespace

void paintStand(Easel& easel, const Source& layer)
{
    Stand(easel, layer).paint();
}

} // namespace contentgen::grounds
