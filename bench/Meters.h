#pragma once

#include <cstddef>

/// What the process has used so far.
namespace doraven::bench {

/// Of all its threads, the software renderer's included. Unlike the time of day, a busy machine hardly changes it.
double processorSeconds();

/// The calls of `operator new` on this thread.
size_t allocationCount();

/// Since the last `resetPeakMemory`.
double peakResidentMiB();
void resetPeakMemory();

/// What `operator new` has given out and not got back.
double liveObjectsMiB();
/// In the current graphics context.
int liveTextureCount();

} // namespace doraven::bench
