#pragma once

#include "common/Build.h"

#include <string>
#include <string_view>

namespace contentgen {

std::string readFile(const Path& file);

/// Writes the file whole, making its folders first.
void writeFile(const Path& file, std::string_view bytes);

} // namespace contentgen
