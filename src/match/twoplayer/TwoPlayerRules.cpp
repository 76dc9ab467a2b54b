/*
 * Judges a chase from its counts alone, and picks the deliveries on offer from the bowler's style
 * and the batting hand. Nothing is stored between calls, so two devices with equal counts reach
 * the same verdict.
 */
#include "match/twoplayer/TwoPlayerRules.h"

namespace doraven {
namespace {

/// By `DeliveryTableKind`.
constexpr DeliveryTable kDeliveryTables[] = {
    {3122, 3222, 3322, 3132, 3232, 2122, 2222, 2132, 2232}, // F
    {3122, 3222, 3322, 3132, 3232, 3133, 3233, 3123, 3223}, // FIS
    {3122, 3222, 3322, 3132, 3232, 3121, 3221, 3321, 2132}, // FOS
    {3122, 3222, 3322, 2122, 2222, 2132, 2232, 1122, 1222}, // M
    {1121, 1221, 1122, 1232, 1222, 2122, 2222, 2132, 1133}, // OS
    {1123, 1222, 1133, 1233, 1122, 2122, 2222, 2132, 1121}, // LS
};

} // namespace

Verdict judgeChase(const Chase& chase)
{
    // At 40 runs with 6 off the last ball, the rate is worked out from 34.
    const bool outOfReach =
        requiredRunRate(chase.target, chase.runs - chase.lastBallRuns, chase.ballsLeft) > kMostRunsInOver;
    const bool complete = outOfReach || chase.wickets >= kWicketsPerInnings || chase.ballsLeft <= 0;
    const ChaseResult result = chaseResult(chase.target, chase.runs, complete);
    // A ball that wins the chase clears both flags, even if the rate was out of reach.
    return {result, outOfReach && result == ChaseResult::lost, outOfReach && result != ChaseResult::won};
}

ChaseResult mirrored(ChaseResult result)
{
    if (result == ChaseResult::won)
        return ChaseResult::lost;
    return result == ChaseResult::lost ? ChaseResult::won : result;
}

DeliveryTableKind deliveryTableFor(BowlerType style, Hand batHand)
{
    const bool rightHander = batHand == Hand::right;
    switch (style) {
    case kBowlerFast:
        return kDeliveryF;
    case kBowlerFastInSwing:
        return rightHander ? kDeliveryFIS : kDeliveryFOS;
    case kBowlerFastOutSwing:
        return rightHander ? kDeliveryFOS : kDeliveryFIS;
    case kBowlerMedium:
        return kDeliveryM;
    case kBowlerOffSpin:
        return rightHander ? kDeliveryOS : kDeliveryLS;
    // Every style not named above takes the tables of off spin the other way round.
    default:
        return rightHander ? kDeliveryLS : kDeliveryOS;
    }
}

const DeliveryTable& deliveryTable(DeliveryTableKind kind)
{
    // The kind is an unchecked index, so the rows must keep the enum's order.
    return kDeliveryTables[kind];
}

} // namespace doraven
