/*
 * Wraps non-blocking TCP descriptors and the addresses at their two ends. Text becomes a list of
 * endpoints through a name lookup, an endpoint becomes a listening or connecting socket, and a
 * connecting one is polled until it can be written to. A descriptor has one owner, which closes
 * it, and -1 stands for none. A failure to open gives a closed socket.
 */
#include "host/desktop/Socket.h"

#include "engine/base/Parsing.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace doraven {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int kHighestPort = 65535;
constexpr size_t kBytesPerRead = 16 * 1024;

/// A machine that has vanished without a word is probed after a silence, and given up in the end.
constexpr int kProbeSeconds = 3;
constexpr int kGiveUpMilliseconds = 15'000;

const sockaddr* addressOf(const Endpoint& endpoint)
{
    return reinterpret_cast<const sockaddr*>(&endpoint.address);
}

Endpoint endOf(int descriptor, int (*query)(int, sockaddr*, socklen_t*))
{
    Endpoint endpoint{.length = sizeof(sockaddr_storage)};
    query(descriptor, reinterpret_cast<sockaddr*>(&endpoint.address), &endpoint.length);
    return endpoint;
}

// Reads errno, so it has to follow the failed call directly. No room to send, nothing to read and
// an interrupting signal all leave the connection alive.
bool mayTryAgain()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

std::vector<Endpoint> Endpoint::resolve(std::string_view text)
{
    // The last colon parts host from port, since an IPv6 address has colons of its own: "[::1]:80"
    // gives the host "::1" and the port 80. Port 0 is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || !parseNumber(text.substr(colon + 1), 1, kHighestPort))
        return {};
    const std::string port(text.substr(colon + 1));
    std::string host(text.substr(0, colon));
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    addrinfo wanted{};
    wanted.ai_flags = AI_NUMERICSERV;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &wanted, &first) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);

    std::vector<Endpoint> endpoints;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        Endpoint& endpoint = endpoints.emplace_back();
        std::memcpy(&endpoint.address, entry->ai_addr, entry->ai_addrlen);
        endpoint.length = entry->ai_addrlen;
    }
    return endpoints;
}

std::string Endpoint::toString() const
{
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    getnameinfo(addressOf(*this), length, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
    return (address.ss_family == AF_INET6 ? '[' + std::string(host) + ']' : host) + ':' + port;
}

Socket::~Socket()
{
    if (*this)
        close(m_descriptor);
}

Socket::Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept
{
    // The old descriptor ends up in `taken` and is closed with it. Assigning a socket to itself
    // also works, as the descriptor goes out and comes back.
    Socket taken(std::move(other));
    std::swap(m_descriptor, taken.m_descriptor);
    return *this;
}

Socket Socket::listenOn(const Endpoint& endpoint)
{
    Socket result(socket(endpoint.address.ss_family, SOCK_STREAM | kSocketFlags, 0));
    // The port of the last match is free at once for the next.
    result.setOption(SOL_SOCKET, SO_REUSEADDR, 1);
    // A failed `socket` needs no check of its own: the calls on -1 fail too, and a closed socket
    // is returned.
    if (bind(result.m_descriptor, addressOf(endpoint), endpoint.length) != 0 || listen(result.m_descriptor, 1) != 0)
        return {};
    return result;
}

Socket Socket::connectTo(const Endpoint& endpoint)
{
    Socket result(socket(endpoint.address.ss_family, SOCK_STREAM | kSocketFlags, 0));
    result.tuneForPlay();
    if (connect(result.m_descriptor, addressOf(endpoint), endpoint.length) != 0 && errno != EINPROGRESS)
        return {};
    return result;
}

Socket Socket::accept() const
{
    // Linux does not pass the listener's non-blocking flag on, so it is asked for again here.
    Socket result(accept4(m_descriptor, nullptr, nullptr, kSocketFlags));
    if (result)
        result.tuneForPlay();
    return result;
}

Socket::Progress Socket::connecting() const
{
    if (!*this)
        return Progress::failed;
    pollfd watched{m_descriptor, POLLOUT, 0};
    if (poll(&watched, 1, 0) <= 0)
        return Progress::pending;
    // A refused connection counts as writable too, so the error bits decide and not POLLOUT.
    return (watched.revents & (POLLERR | POLLHUP)) ? Progress::failed : Progress::done;
}

Endpoint Socket::localEnd() const
{
    return endOf(m_descriptor, getsockname);
}

Endpoint Socket::remoteEnd() const
{
    return endOf(m_descriptor, getpeername);
}

bool Socket::send(std::string& bytes) const
{
    if (bytes.empty())
        return true;
    const ssize_t count = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0)
        return mayTryAgain();
    // The kernel may take only a part: of 10 bytes with 4 taken, 6 stay at the front for the next
    // call.
    bytes.erase(0, static_cast<size_t>(count));
    return true;
}

bool Socket::receive(std::string& bytes) const
{
    char buffer[kBytesPerRead];
    const ssize_t count = recv(m_descriptor, buffer, sizeof buffer, 0);
    if (count < 0)
        return mayTryAgain();
    bytes.append(buffer, static_cast<size_t>(count));
    // Zero bytes mean that the peer has closed his side; a read that merely found nothing has
    // returned above.
    return count > 0;
}

void Socket::setOption(int level, int name, int value) const
{
    setsockopt(m_descriptor, level, name, &value, sizeof value);
}

void Socket::tuneForPlay() const
{
    setOption(IPPROTO_TCP, TCP_NODELAY, 1);
    setOption(SOL_SOCKET, SO_KEEPALIVE, 1);
    setOption(IPPROTO_TCP, TCP_KEEPIDLE, kProbeSeconds);
    setOption(IPPROTO_TCP, TCP_KEEPINTVL, kProbeSeconds);
    // Probes go out after 3 seconds of silence and every 3 seconds after that; this limit ends a
    // connection whose data or probes stay unanswered for 15 seconds.
    setOption(IPPROTO_TCP, TCP_USER_TIMEOUT, kGiveUpMilliseconds);
}

} // namespace doraven
