#include "support/FreePort.h"

#include "host/desktop/Socket.h"

#include <netinet/in.h>

namespace doraven::test {

std::string freeLoopbackPort()
{
    // Port 0 leaves the choice to the system.
    Endpoint anyPort = Endpoint::resolve("127.0.0.1:1").front();
    reinterpret_cast<sockaddr_in&>(anyPort.address).sin_port = 0;
    return Socket::listenOn(anyPort).localEnd().toString();
}

} // namespace doraven::test
