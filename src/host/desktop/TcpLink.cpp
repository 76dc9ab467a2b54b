#include "host/desktop/TcpLink.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr std::string_view kLoopbackEndpoint = "127.0.0.1:26426";

/// The rest between two attempts, and the time that one may take, in frames.
constexpr int kPollsToRest = 15;
constexpr int kPollsToConnect = 180;

/// A peer that leaves this much unread is no longer playing.
constexpr size_t kLargestBacklog = 64 * TcpLink::kLongestMessage;

} // namespace

LinkRoute LinkRoute::loopback()
{
    const std::vector<Endpoint> endpoints = Endpoint::resolve(kLoopbackEndpoint);
    return {endpoints, endpoints};
}

TcpLink::TcpLink(LinkRoute route, Handlers handlers) : m_route(std::move(route)), m_handlers(std::move(handlers)) {}

void TcpLink::open()
{
    close();
    m_attempts = 0;
    beginAttempt();
}

void TcpLink::close()
{
    if (isConnected())
        m_socket.send(m_outbox);
    enter(State::closed);
}

void TcpLink::send(std::string_view message)
{
    if (!isConnected())
        return;
    if (message.ends_with('\n'))
        message.remove_suffix(1);
    std::ranges::replace_copy(message, std::back_inserter(m_outbox), '\n', ' ');
    m_outbox += '\n';
    // A failure is met again, and reported, by the next poll.
    m_socket.send(m_outbox);
}

void TcpLink::poll()
{
    switch (m_state) {
    case State::closed:
        break;
    case State::resting:
        if (++m_pollsInState >= kPollsToRest)
            beginAttempt();
        break;
    case State::listening:
        if (Socket caller = m_socket.accept())
            establish(std::move(caller), Role::server);
        break;
    case State::connecting:
        followAttempt();
        break;
    case State::connected:
        exchange();
        break;
    }
}

void TcpLink::enter(State state, Socket socket)
{
    m_state = state;
    m_socket = std::move(socket);
    m_pollsInState = 0;
    m_inbox.clear();
    m_outbox.clear();
}

void TcpLink::beginAttempt()
{
    const size_t attempt = m_attempts++;
    if (Socket listener = m_route.listen.empty() ? Socket() : Socket::listenOn(m_route.listen.front())) {
        enter(State::listening, std::move(listener));
    } else if (!m_route.connect.empty()) {
        enter(State::connecting, Socket::connectTo(m_route.connect[attempt % m_route.connect.size()]));
    } else {
        if (attempt == 0 && !m_route.listen.empty())
            logWarning("cannot listen for the other player on %s", m_route.listen.front().toString().c_str());
        enter(State::resting);
    }
}

void TcpLink::followAttempt()
{
    const Socket::Progress progress = m_socket.connecting();
    if (progress == Socket::Progress::done)
        establish(std::move(m_socket), Role::client);
    else if (progress == Socket::Progress::failed || ++m_pollsInState >= kPollsToConnect)
        enter(State::resting);
}

void TcpLink::establish(Socket socket, Role role)
{
    enter(State::connected, std::move(socket));
    m_handlers.connected(m_socket.remoteEnd().toString(), role);
}

void TcpLink::exchange()
{
    // What the peer said before he went is still wanted, so only reading tells that the link has ended.
    m_socket.send(m_outbox);
    const bool open = m_socket.receive(m_inbox);
    const bool sound = deliverMessages();
    if (!isConnected() || (open && sound && m_outbox.size() <= kLargestBacklog))
        return;
    enter(State::closed);
    m_handlers.lost();
}

bool TcpLink::deliverMessages()
{
    // A handler that closes the link empties the inbox, which ends this loop.
    for (size_t end = m_inbox.find('\n'); end <= kLongestMessage; end = m_inbox.find('\n')) {
        const std::string message = m_inbox.substr(0, end);
        m_inbox.erase(0, end + 1);
        m_handlers.received(message);
    }
    if (m_inbox.size() <= kLongestMessage)
        return true;
    logWarning("the other player sent a line of more than %zu bytes", kLongestMessage);
    return false;
}

} // namespace doraven
