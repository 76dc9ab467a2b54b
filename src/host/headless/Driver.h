#pragma once

#include <string>
#include <string_view>

namespace doraven {

class HeadlessActivity;

/// Carries out one line of a `doraven-drive` script, and answers one line of JSON without its line feed.
std::string runCommand(HeadlessActivity& activity, std::string_view line);

} // namespace doraven
