/*
 * Loads the saved tiles and the games list, and on a refresh puts the saved tiles in place before
 * both downloads start.
 */
#include "frontend/promotions/Promotions.h"

#include "engine/platform/Entropy.h"
#include "frontend/promotions/PromoManager.h"
#include "frontend/promotions/PromoTiles.h"

namespace doraven {

void loadSavedPromotions()
{
    PromoTiles::sharedTiles().loadPromoTilesData();
    PromoManager::sharedManager().loadMoreGamesData();
}

void refreshPromotions()
{
    PromoTiles& promotions = PromoTiles::sharedTiles();
    promotions.loadPromoTilesData();
    // Set before the start, since the download stores it once installed.
    promotions.promoTimestamp = wallClock();
    promotions.startDownloadingPromoTilesData();
    PromoManager::sharedManager().startDownloadingMoreGamesData();
}

} // namespace doraven
