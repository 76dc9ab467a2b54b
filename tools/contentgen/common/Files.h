#pragma once

#include "common/Build.h"

#include <string>
#include <string_view>

namespace contentgen {

std::string readFile(const Path& file);

/// Makes the file's folders and removes an older file, so that a running game that has it mapped keeps the old bytes.
void makeWayFor(const Path& file);

/// Writes the file whole, making its folders first.
void writeFile(const Path& file, std::string_view bytes);

} // namespace contentgen
