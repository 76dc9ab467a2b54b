#pragma once

#include <string>

namespace doraven {

/// The release as it is shown and stored, such as "v2.6.4".
std::string versionText();

/// Brings what an earlier release saved up to date, and notes this release as the last one run. It needs the stored
/// progress loaded.
void upgradeFromLastVersion();

} // namespace doraven
