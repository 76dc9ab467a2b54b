#pragma once

#include <string>

namespace doraven {

/// Lets the stored settings take over, key by key, what an earlier release left in "UserDefault2.xml" in `folder`.
/// A file that does not parse is skipped with a warning, and one that has been emptied is deleted.
void initXMLFilePathAndroid(const std::string& folder);

} // namespace doraven
