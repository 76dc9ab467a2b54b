#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A dated picture with a web link, which the mode selection shows before the modes.
struct PromoTile {
    int position = 0;
    std::string imageUrl;
    /// The picture's name in the saving folder; empty when the link names none that may be saved.
    std::string image;
    std::string url;
    /// As "%Y-%m-%d"; the end date may be missing.
    std::string startDate;
    std::string endDate;

    /// From its start date up to the day before its end date. A tile without an end date never runs.
    bool runsOn(std::string_view date) const;
};

/// What a promotion file holds.
struct PromoFile {
    /// Each tile names two pictures, of which `wide` chooses the larger.
    static PromoFile parse(std::string xml, bool wide);

    /// By position; empty when the file has a fault.
    std::vector<PromoTile> tiles;
    /// Why the file cannot be used; empty when it can.
    std::string fault;
};

} // namespace doraven
