#pragma once

#include "engine/base/Shared.h"
#include "frontend/promotions/PromoTile.h"

#include <ctime>
#include <memory>

namespace doraven {

/// The promotion tiles, and their refresh from the content server.
class PromoTiles {
public:
    static PromoTiles& sharedTiles() { return shared<PromoTiles>(); }

    /// From the installed file, or from the shipped one while none is installed.
    void loadPromoTilesData();

    /// Downloads the store's file and its pictures in the background, and installs them if all is well; the caller
    /// sets `promoTimestamp` first. While a refresh runs, it does nothing.
    void startDownloadingPromoTilesData();
    bool isRefreshing() const { return m_refresh != nullptr; }

    /// Whether the tile runs today and its picture is there.
    static bool shouldAddPromoTile(const PromoTile& tile);
    static std::string picturePath(const PromoTile& tile);

    /// By position.
    std::vector<PromoTile> promoTiles;
    /// When the latest refresh was started; stored as the time of the last refresh when its download is installed.
    std::time_t promoTimestamp = 0;
    /// Why a download was last refused.
    std::string validationMessage = "ok";

private:
    /// `fault` is empty when the download can be installed.
    void updatePromoTilesData(const std::string& fault);

    std::shared_ptr<void> m_refresh;
};

} // namespace doraven
