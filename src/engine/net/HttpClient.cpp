/*
 * Runs each job on a thread of its own and hands its conclusion to the main loop through the
 * scheduler's poster. The posted task joins the thread, removes it from the list and then
 * concludes, unless a stop was requested. The ticket requests that stop when its last copy is
 * dropped.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Shared.h"

#include <csignal>

namespace doraven {
namespace {

/// A server that hangs up during a write must fail the transfer and not end the process.
void blockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class StopOnDrop {
public:
    explicit StopOnDrop(std::stop_source source) : m_source(std::move(source)) {}
    ~StopOnDrop() { m_source.request_stop(); }

private:
    std::stop_source m_source;
};

} // namespace

HttpClient& HttpClient::sharedClient()
{
    return shared<HttpClient>();
}

HttpClient::HttpClient() : m_post(Scheduler::sharedScheduler().poster())
{
    prepareHttpTransfers();
}

HttpClient::~HttpClient()
{
    // All at once, or each would be waited for before the next is told.
    for (std::jthread& worker : m_workers)
        worker.request_stop();
}

HttpClient::Ticket HttpClient::send(HttpRequest request, Callback callback)
{
    // The time-outs are copied here, so a later change affects only later requests.
    return run([request = std::move(request), callback = std::move(callback), limits = timeouts](const auto& stop) {
        return [callback, response = transfer(request, limits, stop)] { callback(response); };
    });
}

HttpClient::Ticket HttpClient::run(Job job)
{
    // A list keeps this iterator valid while other workers come and go, so the posted task can
    // erase its own entry.
    const auto worker = m_workers.emplace(m_workers.end());
    *worker = std::jthread([this, worker, job = std::move(job)](const std::stop_token& stop) {
        blockBrokenPipeSignal();
        m_post([this, worker, stop, conclude = job(stop)] {
            // After awaitJobs the thread is already joined, and a second join would throw.
            if (worker->joinable())
                worker->join();
            m_workers.erase(worker);
            // Asked again here, because the ticket may be dropped after the job is done but before
            // this task runs.
            if (!stop.stop_requested())
                conclude();
        });
    });
    return std::make_shared<StopOnDrop>(worker->get_stop_source());
}

void HttpClient::awaitJobs()
{
    for (std::jthread& worker : m_workers) {
        if (worker.joinable())
            worker.join();
    }
}

} // namespace doraven
