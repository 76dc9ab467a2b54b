#pragma once

#include <string>
#include <string_view>

namespace doraven {

/// A byte that belongs to no well-formed character gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace doraven
