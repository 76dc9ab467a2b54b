#pragma once

#include "engine/data/Value.h"

#include <string>
#include <string_view>

namespace doraven {

struct ParsedJson {
    /// Nothing when the text does not parse, or is just "null".
    Value root;
    /// The reader's formatted messages; empty when the text parsed.
    std::string errors;
};

/// Comments are accepted. Numbers and flags become texts as `Value` writes them, and nulls are left out.
ParsedJson parseJson(std::string_view text);

/// Indented, for files.
std::string toStyledJson(const Value& value);

/// On one line, which ends in a line feed.
std::string toCompactJson(const Value& value);

} // namespace doraven
