#pragma once

#include "engine/data/Value.h"

#include <string_view>

namespace doraven {

/// Reads a property list, XML or binary, by its resource name or full path. Numbers and flags become texts.
/// A file that is missing or damaged gives nothing, and is logged as a warning.
Value loadPropertyList(std::string_view name);

} // namespace doraven
