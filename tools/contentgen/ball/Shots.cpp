#include "ball/Shots.h"

#include "ball/Field.h"
#include "common/Source.h"
#include "players/Marks.h"

namespace contentgen {
namespace {

constexpr size_t kVariants = 3;
constexpr int kWicket = -1;

// The frames of a shot on which the match acts.
constexpr int kBowledFrame = 3;
constexpr int kFielderMovesFrame = 8;
constexpr int kPlayedOnFrame = 58;

/// A stop plays at the speed of the stroke, which takes about this share of its normal time for a three or a four.
constexpr float kStopTempo = 0.86f;
/// A shot that leaves the view at once still lasts this long, so that the stroke is seen out before its result.
constexpr size_t kShortestShot = 28;

constexpr float kBehindSquare = -100;

constexpr glm::vec3 kStumps{0, 0.45f, 0};

/// How a shot that is not a six crosses the field.
struct Carry {
    float shareToRope;
    int frames;
    float drag;
};

Carry carryFor(int runs)
{
    if (runs == 2)
        return {0.42f, 54, 2.4f};
    return runs == 3 ? Carry{0.74f, 64, 2.0f} : Carry{1.03f, 56, 0.9f};
}

/// The share of its speed that a shot keeps. A square one is slowed, or it would cross the screen too fast to follow.
float squareSlowing(float bearing)
{
    return glm::mix(1.0f, 0.36f, glm::smoothstep(40.0f, 85.0f, std::abs(bearing)));
}

/// Turns one variant of shots.json into a flight and its cues.
class ShotMaker {
public:
    ShotMaker(const Source& source, const players::Marks& marks, glm::vec3 contact)
        : m_source(source), m_marks(marks), m_contact(contact), m_flight{contact}
    {
    }

    Shot make(const std::string& stroke, int runs, size_t variant)
    {
        if (runs == kWicket)
            dismissal();
        else if (runs == 6)
            six();
        else if (m_source.has("fielder"))
            pastFielder(runs);
        else
            intoGap(runs);
        leaveView();
        return {stroke + std::to_string(runs) + std::to_string(variant), stroke, runs, m_flight, m_cues};
    }

private:
    void intoGap(int runs)
    {
        const Carry carry = carryFor(runs);
        const float bearing = m_source["bearing"].number();
        const glm::vec3 direction = field::heading(bearing);
        const float distance = field::distanceToRope(m_contact, direction) * carry.shareToRope;
        const int frames = static_cast<int>(carry.frames / squareSlowing(bearing));
        run(m_flight, m_contact + direction * distance, frames, carry.drag);
        bounce(m_flight, m_source.number("rise", 0));
    }

    void pastFielder(int runs)
    {
        if (runs == 2)
            m_source.fail("no fielder moves for a two");
        constexpr float kBeyondHands = 1.15f;
        const players::FieldingMark& stop = cueFielder();
        m_cues["Field"] = "YES";

        const glm::vec3 passing = fielder().reach(stop.hands * glm::vec2(runs == 4 ? kBeyondHands : 1, 1));
        run(m_flight, passing, kFielderMovesFrame + static_cast<int>((stop.closes - 1) * kStopTempo), 0.5f);
        const float bearing = field::bearingOf(passing - m_contact);
        if (runs == 4) {
            const glm::vec3 onward = field::heading(bearing);
            run(m_flight, passing + onward * (field::distanceToRope(passing, onward) + 1), 36, 0.1f);
        } else if (m_source.flag("holds", false)) {
            run(m_flight, passing, 5, 0);
        } else {
            const glm::vec3 parried = field::heading(bearing - std::copysign(22.0f, bearing));
            run(m_flight, passing + parried * 9.0f, 34, 2.2f);
        }
        bounce(m_flight, 0);
    }

    /// One that a fielder leaps at only just clears the rope; any other lands high in the stands.
    void six()
    {
        const bool leap = m_source.has("fielder");
        if (leap) {
            m_cues["Jump"] = "YES";
            m_cues["FielderIndex"] = fielderIndex();
        }
        const float bearing = leap ? field::bearingOf(fielder().feet() - m_contact) : m_source["bearing"].number();
        const glm::vec3 direction = field::heading(bearing);
        const float distance = field::distanceToRope(m_contact, direction) + (leap ? 4 : 10);
        glm::vec3 landing = m_contact + direction * distance * squareSlowing(bearing);
        landing.y = leap ? 2.0f : 5.0f;
        lob(m_flight, landing, hangTime(m_source["rise"].number() - landing.y / 2) + (leap ? 6 : 0), 0.4f);
    }

    void dismissal()
    {
        const std::string how = m_source["how"].oneOf({"catch", "keeper", "bowled", "playedOn"});
        m_cues["out"] = how == "playedOn" ? "bowled" : how;
        if (how == "catch")
            caught();
        else if (how == "keeper")
            lob(m_flight, {m_contact.x + std::copysign(0.5f, m_contact.x), m_contact.y + 0.2f, -4.5f}, 12);
        else if (how == "bowled")
            choppedOn();
        else
            playedOn();
    }

    /// The ball rests in the hands until the catch has been played out.
    void caught()
    {
        const players::FieldingMark& move = cueFielder();
        lob(m_flight, fielder().reach(move.hands), kFielderMovesFrame + move.closes - 1, 0.4f);
        m_flight.resize(kFielderMovesFrame + move.length, m_flight.back());
    }

    void choppedOn()
    {
        m_cues["Delay"] = 0;
        lob(m_flight, kStumps, kBowledFrame);
        lob(m_flight, {-0.5f, 0, -1.5f}, 14);
    }

    /// The ball loops up, lands beside the batsman and spins back in ever smaller hops.
    void playedOn()
    {
        m_cues["Delay"] = kPlayedOnFrame;
        lob(m_flight, {0.62f, 0, 1.15f}, 26);
        lob(m_flight, {0.36f, 0, 0.62f}, 14);
        lob(m_flight, {0.21f, 0, 0.33f}, 8);
        run(m_flight, {0.05f, 0, 0.03f}, kPlayedOnFrame + 1 - static_cast<int>(m_flight.size()), 0.3f);
        run(m_flight, {0.16f, 0, 0.08f}, 10, 2);
    }

    /// The match itself carries on some shots that go behind square, from their last frames, so those get no pause.
    void leaveView()
    {
        endOutOfView(m_flight);
        if (m_flight.size() < kShortestShot && m_source.number("bearing", 0) > kBehindSquare)
            m_flight.resize(kShortestShot, m_flight.back());
    }

    int fielderIndex() const
    {
        const int index = m_source["fielder"].integer();
        if (index < 0 || index >= std::ssize(field::kFielders))
            m_source["fielder"].fail("must be from 0 to 3");
        return index;
    }

    const field::Fielder& fielder() const { return field::kFielders[fielderIndex()]; }

    const players::FieldingMark& cueFielder()
    {
        const std::string move = m_source["move"].text();
        if (!m_marks.fielding.contains(move))
            m_source["move"].fail("is not a fielder's move of players/marks.json");
        m_cues["Fielder"]["Index"] = fielderIndex();
        m_cues["Fielder"]["Animation"] = move;
        m_cues["Fielder"]["Flip"] = "NO";
        return m_marks.fielding.at(move);
    }

    const Source& m_source;
    const players::Marks& m_marks;
    glm::vec3 m_contact;
    Flight m_flight;
    Json::Value m_cues{Json::objectValue};
};

Shot offThePad(glm::vec3 pad)
{
    Flight flight{pad};
    run(flight, pad + glm::vec3(1.1f, 0, 0.5f), kShortestShot, 2);
    bounce(flight, pad.y + 0.05f);
    return {kPadShot, kPadShot, 0, flight, Json::objectValue};
}

} // namespace

std::vector<Shot> loadShots(const Build& build)
{
    const Source source = Source::load(build.content / "ball/shots.json");
    const players::Marks marks = players::Marks::load(build.content);

    std::vector<Shot> shots;
    for (const auto& [stroke, contact] : marks.strokes) {
        for (const int runs : {kWicket, 2, 3, 4, 6}) {
            const Source result = source[stroke][runs == kWicket ? "out" : std::to_string(runs)];
            const std::vector<Source> variants = result.items(kVariants);
            for (size_t variant = 0; variant < kVariants; ++variant)
                shots.push_back(ShotMaker(variants[variant], marks, contact).make(stroke, runs, variant));
        }
    }
    shots.push_back(offThePad(marks.body));
    return shots;
}

} // namespace contentgen
