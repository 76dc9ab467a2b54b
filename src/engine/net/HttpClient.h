#pragma once

#include "engine/actions/Scheduler.h"
#include "engine/net/HttpTransfer.h"

#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace doraven {

/// Runs transfers off the main loop, each on a thread of its own so that a stalled one holds up no other.
/// When the client goes, it stops them and waits for them.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Runs on the worker thread, and returns what is then to be done on the main loop.
    using Job = std::function<std::function<void()>(const std::stop_token&)>;
    /// Dropping it cancels the job: the transfer is stopped, and nothing is called on the main loop.
    using Ticket = std::shared_ptr<void>;

    static HttpClient& sharedClient();
    HttpClient();
    ~HttpClient();

    [[nodiscard]] Ticket send(HttpRequest request, Callback callback);
    /// For work of several transfers, which makes them with the blocking functions.
    [[nodiscard]] Ticket run(Job job);
    /// Blocks until the workers are done, so that the next frame concludes every job. For repeatable runs.
    void awaitJobs();

    HttpTimeouts timeouts;

private:
    Scheduler::Poster m_post;
    std::list<std::jthread> m_workers;
};

} // namespace doraven
