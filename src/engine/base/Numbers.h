#pragma once

#include <string_view>

namespace doraven {

/// The decimal number that a text starts with, after any spaces; 0 when there is none or it is out of range.
/// Neither depends on the locale, which the host may have set. A text that must be a number and nothing else is read
/// with `parseNumber` of "engine/base/Parsing.h".
int leadingInt(std::string_view text);
float leadingFloat(std::string_view text);

} // namespace doraven
