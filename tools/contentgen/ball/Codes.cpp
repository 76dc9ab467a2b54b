/*
 * Builds the tables of delivery codes for the bowling styles and the two-player game, and checks
 * them against the computed deliveries on the way. A style's list of codes is copied as it stands
 * once its entries have passed, and an entry that breaks a rule is reported through the source
 * node it was read from.
 */
#include "ball/Codes.h"

#include "common/Source.h"
#include "data/Squads.h"

#include <algorithm>

namespace contentgen {
namespace {

constexpr size_t kLongestInnings = 20;

// The result refers into `deliveries`, which must outlive it.
const Delivery& deliveryOf(const Source& code, const std::vector<Delivery>& deliveries)
{
    const auto delivery = std::ranges::find(deliveries, code.text(), &Delivery::code);
    if (delivery == deliveries.end())
        code.fail("is not a code of deliveries.json");
    return *delivery;
}

std::string paceOfStyle(std::string_view style)
{
    // A style need only begin with "fast" to count as fast, "medium" must match whole, and
    // whatever is left is spin.
    return style.starts_with("fast") ? "fast" : style == "medium" ? "medium" : "spin";
}

/// The match times a ball by its bowler's style, so a code of another pace would reach the bat on the wrong frame.
Json::Value repertoire(std::string_view style, const Source& codes, const std::vector<Delivery>& deliveries)
{
    // The loop below would let an empty list through.
    if (codes.items().empty())
        codes.fail("must hold a code");
    for (const Source& code : codes.items()) {
        if (deliveryOf(code, deliveries).pace != paceOfStyle(style))
            code.fail("is not bowled at " + paceOfStyle(style) + " pace");
    }
    return codes.json();
}

Json::Value bowlingOrder(const Source& overs)
{
    // A slot is the index of a bowler within his side, counted from 0.
    for (const Source& slot : overs.items(kLongestInnings)) {
        if (slot.integer() < 0 || slot.integer() >= kBowlersInSide)
            slot.fail("must be from 0 to 4");
    }
    return overs.json();
}

Json::Value academyBowler(const Source& source)
{
    Json::Value bowler;
    bowler["firstname"] = source["firstName"].text();
    bowler["lastname"] = source["lastName"].text();
    bowler["name"] = source["firstName"].text() + " " + source["lastName"].text();
    bowler["style"] = readBowlingStyle(source["style"]);
    bowler["Color"] = source.flag("darkSkin", false) ? "Black" : "Kit";
    return bowler;
}

} // namespace

Json::Value bowlingCodes(const Build& build, const std::vector<Delivery>& deliveries)
{
    const Source source = Source::load(build.content / "ball/bowling.json");
    const Source styles = source["styles"];

    Json::Value root;
    for (const std::string_view name : kBowlingStyles) {
        const std::string style(name);
        const std::string mirror = readBowlingStyle(styles[style]["mirror"]);
        root["Bowling"][style] = repertoire(style, styles[style]["codes"], deliveries);
        // BowlingLeft takes the mirror style's codes but still checks them against this style's
        // pace, so a style and its mirror must bowl at the same pace.
        root["BowlingLeft"][style] = repertoire(style, styles[mirror]["codes"], deliveries);
    }
    for (const Source& code : source["twoPlayer"].items())
        root["Multiplayer"][std::string(deliveryOf(code, deliveries).pace)].append(code.text());
    for (const Source& bowler : source["academy"].items(kBowlingStyles.size()))
        root["AcadmeyBowlers"].append(academyBowler(bowler));
    root["BowlingIndex"] = bowlingOrder(source["overs"]);
    return root;
}

} // namespace contentgen
