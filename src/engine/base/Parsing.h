#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace doraven {

/// The number that is the whole of `text`, if it lies between the limits, both included.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, Number lowest, Number highest)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && stop == end && number >= lowest && number <= highest)
        return number;
    return std::nullopt;
}

} // namespace doraven
