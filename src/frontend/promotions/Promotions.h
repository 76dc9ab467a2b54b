#pragma once

namespace doraven {

/// Loads the saved promotion tiles and more-games list, or refreshes both when the device is online and the last
/// refresh is a day old.
void checkPromoTileDownload();

} // namespace doraven
