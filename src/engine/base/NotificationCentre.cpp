/*
 * Keeps observers by name with weak references, so that dropping a subscription is enough to end
 * it.
 */
#include "engine/base/NotificationCentre.h"

#include "engine/base/Shared.h"

namespace doraven {

NotificationCentre& NotificationCentre::sharedCentre()
{
    return shared<NotificationCentre>();
}

NotificationCentre::Subscription NotificationCentre::subscribe(std::string_view name, Handler handler)
{
    std::erase_if(m_observers, [](const Observer& observer) { return observer.handler.expired(); });
    auto subscription = std::make_shared<Handler>(std::move(handler));
    m_observers.push_back({std::string(name), subscription});
    return subscription;
}

void NotificationCentre::post(std::string_view name)
{
    // Copied because a handler may subscribe, which changes m_observers.
    std::vector<std::weak_ptr<Handler>> handlers;
    for (const Observer& observer : m_observers)
        if (observer.name == name)
            handlers.push_back(observer.handler);
    // Locked one at a time: a subscription dropped by an earlier handler is skipped, and one
    // dropped during its own call lives until that returns.
    for (const auto& candidate : handlers)
        if (const auto handler = candidate.lock())
            (*handler)();
}

} // namespace doraven
