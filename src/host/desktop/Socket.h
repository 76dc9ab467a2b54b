#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A machine's address with a port.
struct Endpoint {
    sockaddr_storage address{};
    socklen_t length = 0;

    /// All that "HOST:PORT" or "[IPV6]:PORT" stands for; none for any other text. It may wait for a name server.
    static std::vector<Endpoint> resolve(std::string_view text);

    /// In numbers, in the form that `resolve` reads.
    std::string toString() const;
};

/// A TCP socket that never blocks and never raises SIGPIPE. A default one is closed, and so is one that could not be
/// opened.
class Socket {
public:
    enum class Progress { pending, done, failed };

    Socket() = default;
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;

    static Socket listenOn(const Endpoint& endpoint);
    /// Starts to connect; `connecting` tells how it goes.
    static Socket connectTo(const Endpoint& endpoint);

    explicit operator bool() const { return m_descriptor >= 0; }

    /// Closed when nobody is waiting.
    Socket accept() const;
    Progress connecting() const;
    Endpoint localEnd() const;
    Endpoint remoteEnd() const;

    /// Sends as much as there is room for, and takes that off `bytes`. False when the connection has ended.
    bool send(std::string& bytes) const;
    /// Appends some of what has arrived to `bytes`. False when the connection has ended and all has been read.
    bool receive(std::string& bytes) const;

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}

    void setOption(int level, int name, int value) const;
    void tuneForPlay() const;

    int m_descriptor = -1;
};

} // namespace doraven
