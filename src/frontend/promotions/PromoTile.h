#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A dated picture with a web link, which the mode selection shows before the modes.
struct PromoTile {
    int position = 0;
    /// The picture's name in the saving folder; empty when the file names none that may be saved.
    std::string image;
    std::string url;
    /// As "%Y-%m-%d"; either may be missing.
    std::string startDate;
    std::string endDate;

    /// From its start date up to the day before its end date. A tile without an end date never runs.
    bool runsOn(std::string_view date) const;
};

/// The tiles of an installed or a shipped file, by position, taken as the file holds them: nothing is tested, since
/// a download is checked before it is installed. A file that does not parse holds none. Each tile names two
/// pictures, of which `wide` chooses the larger.
std::vector<PromoTile> loadPromoTiles(std::string xml, bool wide);

/// Gets a tile's picture from its link into the saving folder, under the name, unless it is there already.
using FetchPicture = std::function<bool(const std::string& link, const std::string& name)>;

/// Checks a downloaded file, tile by tile in the file's order, and fetches each picture that `wide` chooses as it
/// comes to it; those fetched before a fault stay. Answers why the file cannot be used, or an empty text.
std::string validatePromoTiles(std::string xml, bool wide, const FetchPicture& fetch);

} // namespace doraven
