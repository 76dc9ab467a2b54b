#pragma once

#include "host/desktop/Socket.h"

#include <functional>

namespace doraven {

/// Where a link looks for the other player. With both given it listens if it can, and connects if it cannot.
struct LinkRoute {
    std::vector<Endpoint> listen;
    std::vector<Endpoint> connect;

    /// Two games on this machine: the first to look listens, and the second finds the port taken and connects.
    static LinkRoute loopback();
};

/// The link to a second player: one line a message, over TCP. Nothing here ever waits.
class TcpLink {
public:
    /// In bytes, without the line feed. A longer one ends the link.
    static constexpr size_t kLongestMessage = 4096;

    enum class Role { server, client };

    /// Called from `poll` only. They may use the link.
    struct Handlers {
        std::function<void(const std::string& peer, Role role)> connected;
        std::function<void(const std::string& message)> received;
        /// Follows the last whole message, and never follows `close`.
        std::function<void()> lost;
    };

    TcpLink(LinkRoute route, Handlers handlers);

    /// Drops any link that there is, and looks for the other player until he is found or `close` is called.
    void open();
    void close();
    bool isConnected() const { return m_state == State::connected; }

    /// Does nothing without a link. The message's own last line feed is dropped, and any other becomes a space.
    void send(std::string_view message);

    /// Does one frame's work.
    void poll();

private:
    enum class State { closed, resting, listening, connecting, connected };

    void enter(State state, Socket socket = {});
    void beginAttempt();
    void followAttempt();
    void establish(Socket socket, Role role);
    void exchange();
    /// False after a line that is too long.
    bool deliverMessages();

    LinkRoute m_route;
    Handlers m_handlers;
    State m_state = State::closed;
    Socket m_socket;
    int m_pollsInState = 0;
    size_t m_attempts = 0;
    std::string m_inbox;
    std::string m_outbox;
};

} // namespace doraven
