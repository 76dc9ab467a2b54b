#include "frontend/promotions/Promotions.h"

#include "core/DVHelper.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/platform/Entropy.h"
#include "frontend/promotions/PromoManager.h"
#include "frontend/promotions/PromoTiles.h"

#include <charconv>

namespace doraven {
namespace {

constexpr std::time_t kSecondsBetweenRefreshes = 86400;

bool isRefreshDue()
{
    const std::string stored = settings().getString(setting::kCrossPromoXMLParsedTimestamp, "0");
    std::time_t lastRefresh = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), lastRefresh);
    return lastRefresh <= wallClock() - kSecondsBetweenRefreshes;
}

} // namespace

void checkPromoTileDownload()
{
    // Also before a refresh, which may never arrive.
    PromoTiles::sharedTiles().loadPromoTilesData();
    if (DVHelper::sharedHelper().isInternetConnected() && isRefreshDue()) {
        PromoTiles::sharedTiles().startDownloadingPromoTilesData();
        PromoManager::sharedManager().startDownloadingMoreGamesData();
    } else {
        PromoManager::sharedManager().loadMoreGamesData();
    }
}

} // namespace doraven
