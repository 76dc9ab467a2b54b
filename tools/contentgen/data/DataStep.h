#pragma once

#include "common/Build.h"

namespace contentgen {

/// Writes the team files, the tournaments' default documents and every file of content/data. There NAME.json loses
/// its comments, NAME.plist.json becomes NAME.plist, and any other file is copied.
void buildData(const Build& build);

} // namespace contentgen
