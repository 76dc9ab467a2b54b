#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// Named events between objects that do not know each other. Nodes listen through `Node::observe`.
class NotificationCentre {
public:
    using Handler = std::function<void()>;
    /// The handler is called for as long as its subscription is kept.
    using Subscription = std::shared_ptr<Handler>;

    static NotificationCentre& sharedCentre();

    [[nodiscard]] Subscription subscribe(std::string_view name, Handler handler);

    /// Calls the handlers at once, oldest first. One that subscribes meanwhile hears only the next post.
    void post(std::string_view name);

private:
    struct Observer {
        std::string name;
        std::weak_ptr<Handler> handler;
    };

    std::vector<Observer> m_observers;
};

} // namespace doraven
