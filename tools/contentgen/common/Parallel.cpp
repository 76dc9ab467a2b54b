/*
 * Shares the indices out among asynchronous workers through one atomic counter, so that a slow job
 * holds up only its own worker.
 */
#include "common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace contentgen {

void parallelFor(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        try {
            for (size_t index = next++; index < count; index = next++)
                job(index);
        } catch (...) {
            // Leaves no index for the other workers, which finish the job in hand and stop.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

} // namespace contentgen
