#include "ball/Deliveries.h"

#include "ball/Field.h"
#include "common/Camera.h"
#include "common/Source.h"
#include "players/Marks.h"

namespace contentgen {
namespace {

/// The frames on which the match expects a ball of each pace at the bat and at the stumps.
struct Pace {
    std::string_view name;
    int batFrame;
    int stumpsFrame;
};

/// By the first digit of a code, less one.
constexpr std::array<Pace, 3> kPaces = {{{"spin", 36, 47}, {"medium", 30, 37}, {"fast", 23, 25}}};

/// A ball that scores on one side only arrives this far to that side of the bat's middle, to be read more easily.
constexpr float kLean = 0.08f;
/// The widest gap, in metres, between the two strokes that may both play one ball.
constexpr float kWidestGap = 0.25f;
/// A ball that is seen to arrive within this many points of the front pad strikes it.
constexpr float kPadRadius = 8;
constexpr int kLongestFlight = 80;

/// The ball's way down the pitch, apart from its timing.
struct Curve {
    glm::vec3 release, arrival;
    float pitches, swing, turn, dip;

    glm::vec3 at(float z) const { return {line(z), height(z), z}; }

    float line(float z) const
    {
        const float flown = (release.z - z) / (release.z - arrival.z);
        const float bounced = std::max(0.0f, (pitches - z) / (pitches - arrival.z));
        return glm::mix(release.x, arrival.x - swing - turn, flown) + swing * flown * flown + turn * bounced;
    }

    /// One arc from the hand to the pitch, and another from the pitch through the arrival.
    float height(float z) const
    {
        const glm::vec3 end = z > pitches ? release : arrival;
        const float span = std::abs(end.z - pitches);
        const float distance = std::abs(z - pitches);
        return std::max(0.0f, end.y * distance / span + dip * distance * (span - distance));
    }
};

Flight fly(const Curve& curve, const Pace& pace, float rush)
{
    Flight flight;
    for (int frame = 0; frame <= pace.batFrame; ++frame) {
        const float time = static_cast<float>(frame) / pace.batFrame;
        flight.push_back(curve.at(glm::mix(curve.release.z, curve.arrival.z, time + rush * time * (1 - time))));
    }
    const float step = curve.arrival.z / (pace.stumpsFrame - pace.batFrame);
    // The match needs a frame beyond the stumps to break them on.
    for (int frame = pace.batFrame + 1; frame < kLongestFlight; ++frame) {
        if (frame > pace.stumpsFrame + 2 && !field::inView(flight.back()))
            break;
        flight.push_back(curve.at(std::max(step * (pace.stumpsFrame - frame), camera::kEye.z + 1)));
    }
    return flight;
}

const Pace& paceOf(const std::string& code, const Source& source)
{
    if (code.size() != 4 || code.find_first_not_of("123") != code.npos)
        source.fail("a code must be four digits from 1 to 3");
    return kPaces[code.front() - '1'];
}

glm::vec3 contactOf(const Source& stroke, const players::Marks& marks)
{
    if (!marks.strokes.contains(stroke.text()))
        stroke.fail("is not a stroke of players/marks.json");
    return marks.strokes.at(stroke.text());
}

glm::vec3 arrivalOf(const Source& source, const players::Marks& marks)
{
    if (!source.has("left"))
        return contactOf(source["right"], marks) + glm::vec3(kLean, 0, 0);
    if (!source.has("right"))
        return contactOf(source["left"], marks) - glm::vec3(kLean, 0, 0);

    const glm::vec3 right = contactOf(source["right"], marks);
    const glm::vec3 left = contactOf(source["left"], marks);
    if (glm::distance(right, left) > kWidestGap)
        source.fail("its two strokes meet the ball too far apart");
    return (right + left) / 2.0f;
}

Answer answerOn(const std::string& side, const Source& source, const players::Marks& marks)
{
    if (source.has(side))
        return {source[side].text(), Answer::Kind::Scores};
    const std::string wrong = source["wrong"].text();
    if (!marks.strokes.contains(wrong) && !marks.evasions.contains(wrong))
        source["wrong"].fail("is not a stroke or an evasion of players/marks.json");
    return {wrong, wrong == "leave" ? Answer::Kind::LegBefore : Answer::Kind::Misses};
}

Miss missOf(const Delivery& delivery, const Source& source, const players::Marks& marks)
{
    const glm::vec2 arrival = camera::project(delivery.flight[delivery.batFrame]);
    const bool hitsPad = glm::distance(arrival, camera::project(marks.body)) < kPadRadius;
    if (delivery.right.kind == Answer::Kind::LegBefore || delivery.left.kind == Answer::Kind::LegBefore) {
        if (!hitsPad)
            source.fail("cannot be LBW, because it misses the pad");
        return Miss::LegBefore;
    }
    if (field::hitsStumps(delivery.flight[delivery.stumpsFrame]))
        return Miss::Bowled;
    return hitsPad ? Miss::HitsPad : Miss::Passes;
}

Delivery readDelivery(const std::string& code, const Source& source, const Source& paces, const players::Marks& marks)
{
    const Pace& pace = paceOf(code, source);
    const Source manner = paces[std::string(pace.name)];
    const Curve curve{.release = marks.release,
                      .arrival = arrivalOf(source, marks),
                      .pitches = source["pitches"].number(),
                      .swing = source.number("swing", 0),
                      .turn = source.number("turn", 0),
                      .dip = manner["dip"].number()};
    if (curve.pitches <= curve.arrival.z || curve.pitches >= curve.release.z)
        source["pitches"].fail("must lie between the bat and the bowler");

    Delivery delivery{.code = code,
                      .name = source["name"].text(),
                      .pace = pace.name,
                      .flight = fly(curve, pace, manner["rush"].number()),
                      .bounce = curve.at(curve.pitches),
                      .batFrame = pace.batFrame,
                      .stumpsFrame = pace.stumpsFrame,
                      .right = answerOn("right", source, marks),
                      .left = answerOn("left", source, marks),
                      .miss = Miss::Passes};
    delivery.miss = missOf(delivery, source, marks);
    return delivery;
}

} // namespace

std::vector<Delivery> loadDeliveries(const Build& build)
{
    const Source source = Source::load(build.content / "ball/deliveries.json");
    const players::Marks marks = players::Marks::load(build.content);
    std::vector<Delivery> deliveries;
    for (const auto& [code, delivery] : source["deliveries"].members())
        deliveries.push_back(readDelivery(code, delivery, source["paces"], marks));
    return deliveries;
}

std::vector<std::string> pickerCodes(const Build& build)
{
    std::vector<std::string> codes;
    for (const Source& code : Source::load(build.content / "ball/bowling.json")["twoPlayer"].items())
        codes.push_back(code.text());
    return codes;
}

} // namespace contentgen
