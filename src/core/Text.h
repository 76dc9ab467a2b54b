#pragma once

#include "engine/base/Colour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Texts, and colours from texts. Any thread may use these.
namespace doraven {

/// As `printf` writes it, cut to 1023 characters.
[[gnu::format(printf, 1, 2)]] std::string FormattedString(const char* format, ...);

/// Changes the letters a to z and no other byte.
std::string toupper(std::string_view text);

/// The local date as "%Y-%m-%d".
std::string today_ymd();

/// The pieces between separators, empty ones included, except after a separator at the very end.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces that are not empty.
std::vector<std::string> getArrayFromString(std::string_view text, char separator);

/// The last piece of a link that is not empty.
std::string getPromoPngName(std::string_view url);

/// From 0xRRGGBB.
constexpr Colour ccc3FromUInt(uint32_t value)
{
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

/// From a text such as "B22017"; black when it does not start with a hexadecimal digit.
Colour convertToColorFromHEX(std::string_view text);
/// From a text such as "178,32,23"; a piece that is missing or no number gives 0.
Colour convertToColorFromString(std::string_view text);

} // namespace doraven
