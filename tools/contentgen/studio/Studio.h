#pragma once

#include "common/Build.h"

namespace contentgen {

/// Prepares in the work folder's "studio" what pictures borrow from the field: views of the grounds, portraits of the
/// players and diagrams of the deliveries.
void buildStudio(const Build& build);

} // namespace contentgen
