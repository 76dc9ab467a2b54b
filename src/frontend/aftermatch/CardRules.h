#pragma once

#include "core/GameTypes.h"
#include "match/scoring/UpsellCounters.h"

#include <optional>
#include <string_view>
#include <vector>

/// Which cards suit a match that is over. Cards are known by their keys in PGUpsellData.plist.
namespace doraven {

struct MatchSummary {
    GameMode mode = kModeDuvIrezUzud;
    int overs = 0;
    /// Of a finished Duv Irez Uzud innings or a won Rador Eraroderur level.
    int stars = 0;
    /// How far the side fell short of the target.
    int remainingRuns = 0;
    /// The match was a tournament's final, and gave the player the trophy.
    bool wonFinal = false;
    UpsellCounters counters{};
};

/// The modes whose cards give tips and may promote the sibling game.
bool hasTips(GameMode mode);

/// A won final, or a level won with stars.
bool earnsTrophy(const MatchSummary& match);

/// The numbers of the tips that apply, in the order in which they are offered.
std::vector<int> tipsFor(const MatchSummary& match);

/// The key of the card that promotes the sibling game, if this is a moment for one.
std::optional<std::string_view> promotionFor(const MatchSummary& match);

} // namespace doraven
