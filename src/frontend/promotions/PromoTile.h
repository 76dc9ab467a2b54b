#pragma once

#include "engine/base/Shared.h"

#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// An advertisement among the tiles of the mode selection.
struct PromoTile {
    int position = 0;
    /// The name of its picture in the saving folder.
    std::string image;
    std::string url;
    /// As "%Y-%m-%d".
    std::string startDate;
    std::string endDate;
};

/// A tile with a picture is shown from its start date up to the day before its end date.
bool shouldAddPromoTile(const PromoTile& tile, std::string_view today);

/// The tiles that are loaded.
struct PromoTileList {
    static PromoTileList& sharedList() { return shared<PromoTileList>(); }

    std::vector<PromoTile> promoTiles;
};

} // namespace doraven
