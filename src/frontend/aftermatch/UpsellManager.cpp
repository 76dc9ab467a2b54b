#include "frontend/aftermatch/UpsellManager.h"

#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/PropertyList.h"
#include "engine/data/Settings.h"
#include "engine/platform/Entropy.h"
#include "frontend/aftermatch/CardRules.h"
#include "frontend/aftermatch/UpsellLayer.h"
#include "frontend/promotions/PromoManager.h"
#include "match/scoring/TManager.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr const char* kSkillTestCard = "splash2";
constexpr const char* kTrophyCard = "splash3";
constexpr const char* kSiblingGame = "VELLOMARK";

int getRemainingRuns()
{
    return std::max(GameState::sharedGameState().targetScore - TManager::sharedTManager().runs, 0);
}

MatchSummary summaryOfMatch()
{
    const GameState& game = GameState::sharedGameState();
    return {.mode = game.gameMode,
            .overs = game.oversPerInnings,
            .stars = game.lastMatchStars,
            .remainingRuns = getRemainingRuns(),
            .wonFinal = game.finalJustWon,
            .counters = upsellCounters()};
}

/// Asks for every entry of the sibling game, also after a yes.
bool isSiblingGameInstalled()
{
    bool installed = false;
    for (const MoreGamesEntry& game : PromoManager::sharedManager().getMoreGamesList()) {
        if (game.name == kSiblingGame)
            installed = game.isInstalled() || installed;
    }
    return installed;
}

/// The sibling game is asked about first, whether or not a promotion is due.
void setPromo(const MatchSummary& match, std::vector<std::string>& keys)
{
    if (!hasTips(match.mode) || isSiblingGameInstalled())
        return;
    if (const auto promotion = promotionFor(match))
        keys.emplace_back(*promotion);
}

} // namespace

UpsellManager::UpsellManager() : m_cards(loadPropertyList("PGUpsellData.plist")) {}

NodePtr UpsellManager::getCurrentUpsellLayer()
{
    const Value& card = getCurrentUpsellDictionary();
    return card.size() == 0 ? nullptr : create<UpsellLayer>(m_chosenKey, card);
}

const Value& UpsellManager::getCurrentUpsellDictionary()
{
    const std::vector<std::string> keys = setPGUpsellLayer(summaryOfMatch());
    const int last = static_cast<int>(keys.size()) - 1;
    m_chosenKey = keys.empty() ? "" : keys[static_cast<size_t>(randomNumberInRange(0, last))];
    return getUpsellDictionaryForKey(m_chosenKey);
}

std::vector<std::string> UpsellManager::setPGUpsellLayer(const MatchSummary& match)
{
    if (earnsTrophy(match)) {
        PurchaseManager::sharedHelper().awardPowerOversOnTrophy();
        return {kTrophyCard};
    }
    if (!settings().getBool(setting::kIsSkillTestSplashShown)) {
        settings().setBool(setting::kIsSkillTestSplashShown, true);
        return {kSkillTestCard};
    }

    std::vector<std::string> keys;
    for (const int tip : tipsFor(match))
        keys.push_back("tip" + std::to_string(tip));
    setPromo(match, keys);
    return keys;
}

} // namespace doraven
