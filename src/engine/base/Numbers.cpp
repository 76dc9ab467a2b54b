/*
 * Reads the number at the start of a text with std::from_chars, ignoring what follows it.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace doraven {
namespace {

template <class Number>
Number leading(std::string_view text)
{
    // from_chars skips neither spaces nor a plus sign. A text of nothing else gives npos, which
    // min turns into its size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

int leadingInt(std::string_view text)
{
    return leading<int>(text);
}

float leadingFloat(std::string_view text)
{
    const auto number = leading<float>(text);
    // from_chars also reads "inf" and "nan".
    return std::isfinite(number) ? number : 0;
}

} // namespace doraven
