/*
 * Supplies the benchmarks' figures by replacing the global operator new and delete for the whole
 * program, and by reading Linux's process files.
 */
#include "Meters.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

namespace {

// Counted per thread, so other threads do not disturb it; the bytes are shared, as memory may be
// freed on another thread.
thread_local size_t allocations = 0;
std::atomic<size_t> liveBytes = 0;

} // namespace

void* operator new(size_t bytes)
{
    ++allocations;
    // malloc may answer null for zero bytes, which would pass for a failure.
    void* memory = std::malloc(bytes ? bytes : 1);
    if (!memory)
        throw std::bad_alloc();
    // The usable size can be asked again on release, so both sides count the same number.
    liveBytes += malloc_usable_size(memory);
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    liveBytes -= malloc_usable_size(memory);
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}

namespace doraven::bench {
namespace {

double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // The field includes its colon, and its value is in KiB: 2048 gives 2. A missing field gives
    // 0.
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field && status >> kibibytes)
            return kibibytes / 1024;
    }
    return 0;
}

} // namespace

double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

size_t allocationCount()
{
    return allocations;
}

double peakResidentMiB()
{
    return statusMiB("VmHWM:");
}

void resetPeakMemory()
{
    // Freed heap is given back first, so that the new peak does not start with it.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

double liveObjectsMiB()
{
    return static_cast<double>(liveBytes) / (1024 * 1024);
}

int liveTextureCount()
{
    // Names are handed out from 1 upwards, and fifty matches need only some thousands.
    constexpr GLuint kLastName = 1'000'000;
    int count = 0;
    for (GLuint name = 1; name <= kLastName; ++name)
        count += glIsTexture(name);
    return count;
}

} // namespace doraven::bench
