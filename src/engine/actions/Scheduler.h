#pragma once

#include "engine/actions/Timers.h"

#include <functional>
#include <memory>

namespace doraven {

/// The main loop's clock, and the timers of objects outside any scene.
class Scheduler : public Timers {
public:
    /// Hands a call to the main loop, which makes it in its next step. Any thread may use it, even after the
    /// scheduler has gone, when the call is dropped.
    using Poster = std::function<void(std::function<void()>)>;

    static Scheduler& sharedScheduler();
    Scheduler();

    Poster poster() const;

    /// The step that is running, or the last one.
    uint64_t tickNumber() const { return m_tickNumber; }

    Tick beginTick(float seconds) { return {++m_tickNumber, seconds}; }
    void runPostedCalls();

private:
    struct Mailbox;

    std::shared_ptr<Mailbox> m_mailbox;
    uint64_t m_tickNumber = 0;
};

} // namespace doraven
