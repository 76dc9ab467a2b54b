#pragma once

#include <cstddef>

/// What the process has used so far.
namespace doraven::bench {

/// Of all its threads, the software renderer's included. Unlike the time of day, a busy machine hardly changes it.
double processorSeconds();

/// The calls of `operator new` on this thread.
size_t allocationCount();

double residentMiB();
/// Since the last `resetPeakMemory`.
double peakResidentMiB();
void resetPeakMemory();
/// What is allocated and not yet freed.
double heapMiB();

} // namespace doraven::bench
