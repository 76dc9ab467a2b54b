#pragma once

#include <cstddef>
#include <functional>

namespace contentgen {

/// Runs `job` for every index below `count` on all cores. The first job that throws ends the run with its error.
void parallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace contentgen
