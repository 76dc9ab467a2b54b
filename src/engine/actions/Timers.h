#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// One step of the main loop.
struct Tick {
    /// Whatever is started during a step carries its number, and first runs in the next one.
    uint64_t number = 0;
    float seconds = 0;
};

/// Sums of frame times fall a hair short of the round durations that they stand for.
inline constexpr float kTimeTolerance = 1e-4f;

namespace detail {

/// Advances, in order and for as long as `mayRun` holds, each entry of a list that the entries themselves may change:
/// one that was started during this step, by the walk or before it, waits for the next, and one that is stopped is
/// only marked until the walk is over. An entry has a `startTick` and a `stopped` flag.
template <class Entry, class MayRun, class AdvanceOne>
void advanceEach(std::vector<std::shared_ptr<Entry>>& entries, Tick tick, const MayRun& mayRun,
                 const AdvanceOne& advanceOne)
{
    // By index, because an entry may append.
    for (size_t index = 0; index < entries.size() && mayRun(); ++index) {
        Entry& entry = *entries[index];
        if (!entry.stopped && entry.startTick != tick.number)
            advanceOne(entry);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
}

} // namespace detail

/// Named timers. A callback may start and stop any of them, itself included.
class Timers {
public:
    /// Receives the seconds since its last call.
    using Callback = std::function<void(float)>;

    /// With no interval it runs every frame. Scheduling a running timer again only renews its interval.
    void schedule(std::string_view name, Callback callback, float interval = 0);
    void scheduleOnce(std::string_view name, std::function<void()> callback, float delay);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    bool empty() const { return m_timers.empty(); }

    /// Runs the timers that are due, oldest first, for as long as `mayRun` holds.
    void advance(Tick tick, const std::function<bool()>& mayRun);

private:
    struct Timer;

    Timer* find(std::string_view name) const;
    void start(std::string_view name, Callback callback, float interval, bool repeats);

    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace doraven
