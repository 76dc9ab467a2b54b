#pragma once

#include "common/Build.h"

namespace contentgen {

/// Writes a sample of the content server's tree to "server" in the work folder. It is no part of the resources.
void buildSampleServer(const Build& build);

} // namespace contentgen
