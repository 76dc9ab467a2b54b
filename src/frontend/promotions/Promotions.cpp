#include "frontend/promotions/Promotions.h"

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
    PromoTiles::sharedTiles().loadPromoTilesData();
    PromoTiles::sharedTiles().startDownloadingPromoTilesData();
    PromoManager::sharedManager().startDownloadingMoreGamesData();
}

} // namespace doraven
