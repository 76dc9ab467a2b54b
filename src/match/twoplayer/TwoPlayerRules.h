#pragma once

#include "core/GameTypes.h"
#include "match/scoring/InningsRules.h"

#include <array>

/// The rules that only a two-player match has. Each device applies them by itself, so they must never change.
namespace doraven {

/// The second innings, just after one of its balls.
struct Chase {
    int target = 0;
    int runs = 0;
    /// Those of `runs` that came off this ball.
    int lastBallRuns = 0;
    int wickets = 0;
    int ballsLeft = 0;
};

struct Verdict {
    ChaseResult result = ChaseResult::undecided;
    /// The chase failed with more than six sixes an over to get.
    bool byMercy = false;
    /// That rule ended the chase, which may have been level. A level chase is shown as a tie all the same.
    bool underMercyRule = false;

    bool operator==(const Verdict&) const = default;
};

/// As the chasing side sees it. The mercy rule sets the runs needed before the ball against the balls left after it.
Verdict judgeChase(const Chase& chase);
/// The same result as the other side sees it.
ChaseResult mirrored(ChaseResult result);

enum DeliveryTableKind : uint8_t { kDeliveryF, kDeliveryFIS, kDeliveryFOS, kDeliveryM, kDeliveryOS, kDeliveryLS };

/// The deliveries are those to a right-hander, so against a left-hander a bowler uses the opposite style's table.
DeliveryTableKind deliveryTableFor(BowlerType style, Hand batHand);

/// The codes from which the bowling player chooses, row by row.
using DeliveryTable = std::array<int, 9>;
const DeliveryTable& deliveryTable(DeliveryTableKind kind);

} // namespace doraven
