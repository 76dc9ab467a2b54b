/*
 * Collects calls from other threads in a mailbox under a mutex, which runPostedCalls empties in
 * the order of posting.
 */
#include "engine/actions/Scheduler.h"

#include "engine/base/Shared.h"

#include <mutex>

namespace doraven {

struct Scheduler::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Scheduler& Scheduler::sharedScheduler()
{
    return shared<Scheduler>();
}

Scheduler::Scheduler() : m_mailbox(std::make_shared<Mailbox>()) {}

Scheduler::Poster Scheduler::poster() const
{
    return [address = std::weak_ptr(m_mailbox)](std::function<void()> call) {
        if (const auto mailbox = address.lock()) {
            const std::lock_guard lock(mailbox->mutex);
            mailbox->calls.push_back(std::move(call));
        }
    };
}

void Scheduler::runPostedCalls()
{
    // Taken out in one swap and run without the lock, since a call that posts another would
    // otherwise lock a mutex it already holds. The new one waits for the next run.
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(m_mailbox->mutex);
        calls.swap(m_mailbox->calls);
    }
    for (const auto& call : calls)
        call();
}

} // namespace doraven
