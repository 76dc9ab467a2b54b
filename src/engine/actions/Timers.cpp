/*
 * Keeps a list of named timers, which advance counts up by frame time and calls once their
 * interval is reached. Stopping one only marks it: find skips marked entries, so the name is free
 * at once, and the entry leaves the list when a walk ends.
 */
#include "engine/actions/Timers.h"

#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <utility>

namespace doraven {

struct Timers::Timer {
    std::string name;
    Callback callback;
    float interval;
    bool repeats;
    uint64_t startTick;
    /// Keeps what a call was late by, so that a timer keeps its rate at any frame rate.
    float waited = 0;
    float sinceLastCall = 0;
    bool stopped = false;
};

void Timers::schedule(std::string_view name, Callback callback, float interval)
{
    start(name, std::move(callback), interval, true);
}

void Timers::scheduleOnce(std::string_view name, std::function<void()> callback, float delay)
{
    Callback once = [function = std::move(callback)](float) { function(); };
    start(name, std::move(once), delay, false);
}

void Timers::start(std::string_view name, Callback callback, float interval, bool repeats)
{
    // A running timer keeps its old callback, repeat setting and time waited; the new callback is
    // dropped.
    if (Timer* running = find(name)) {
        running->interval = interval;
        return;
    }
    const uint64_t now = Scheduler::sharedScheduler().tickNumber();
    m_timers.push_back(std::make_shared<Timer>(Timer{std::string(name), std::move(callback), interval, repeats, now}));
}

void Timers::unschedule(std::string_view name)
{
    if (Timer* timer = find(name))
        timer->stopped = true;
}

void Timers::unscheduleAll()
{
    for (const auto& timer : m_timers)
        timer->stopped = true;
}

bool Timers::isScheduled(std::string_view name) const
{
    return find(name) != nullptr;
}

Timers::Timer* Timers::find(std::string_view name) const
{
    const auto timer = std::ranges::find_if(m_timers, [&](auto& each) { return !each->stopped && each->name == name; });
    return timer != m_timers.end() ? timer->get() : nullptr;
}

void Timers::advance(Tick tick, const std::function<bool()>& mayRun)
{
    detail::advanceEach(m_timers, tick, mayRun, [&tick](Timer& timer) {
        timer.waited += tick.seconds;
        timer.sinceLastCall += tick.seconds;
        if (timer.waited + kTimeTolerance < timer.interval)
            return;
        // With an interval of 1, a wait of 1.25 carries 0.25 over. A wait of 3.5 would leave 2.5
        // but is capped at 1, so a long frame brings one extra call in the next step, not a burst.
        timer.waited = std::min(timer.waited - timer.interval, timer.interval);
        // Marked before the call, so that a one-off callback can schedule its own name again as a
        // new timer.
        timer.stopped = !timer.repeats;
        timer.callback(std::exchange(timer.sinceLastCall, 0));
    });
}

} // namespace doraven
