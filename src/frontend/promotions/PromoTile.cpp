#include "frontend/promotions/PromoTile.h"

#include <array>
#include <charconv>

namespace doraven {
namespace {

/// A field that is missing or no number counts as 0.
int numberAt(std::string_view text, size_t start, size_t length)
{
    int number = 0;
    if (start < text.size()) {
        const std::string_view field = text.substr(start, length);
        std::from_chars(field.data(), field.data() + field.size(), number);
    }
    return number;
}

std::array<int, 3> yearMonthDay(std::string_view date)
{
    return {numberAt(date, 0, 4), numberAt(date, 5, 2), numberAt(date, 8, 2)};
}

} // namespace

bool shouldAddPromoTile(const PromoTile& tile, std::string_view today)
{
    const auto day = yearMonthDay(today);
    return !tile.image.empty() && yearMonthDay(tile.startDate) <= day && day < yearMonthDay(tile.endDate);
}

} // namespace doraven
