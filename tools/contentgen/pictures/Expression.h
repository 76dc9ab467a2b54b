#pragma once

#include <map>
#include <string>
#include <string_view>

namespace contentgen {

/// The values that a template can name. Numbers and colours are texts too.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every `{expression}` in `text` with its value; docs/CONTENT.md lists what an expression can hold.
/// Throws `std::invalid_argument` with the reason when one cannot be worked out.
std::string interpolate(std::string_view text, const Variables& variables);

/// Whether a value counts as "yes": everything but the empty text and 0.
bool isTrue(std::string_view value);

/// Throws `std::invalid_argument` when `value` is not a number.
double toNumber(std::string_view value);

/// The shortest text for `number`, to a thousandth.
std::string toText(double number);

} // namespace contentgen
