/*
 * Runs a blocking TCP server for tests. The constructor listens on the loopback address and starts
 * a thread that hands each client to `serve` and closes the connection afterwards. The destructor
 * waits for that thread, so `serve` must return once its client has gone.
 */
#include "platform/net/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace support {
namespace {

/// Gives the port that the system chose.
template <class Address>
int listenOn(int listener, Address address, in_port_t Address::*port) {
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address comes with port 0, which asks for a free one; `getsockname` then writes the
    // choice back into `address`.
    if (bind(listener, generic, size) || listen(listener, 16) ||
        getsockname(listener, generic, &size))
        return 0;
    return ntohs(address.*port);
}

} // namespace

std::string Client::receive() const {
    std::string bytes(65536, '\0');
    // An error gives -1 and a closed connection 0; both become an empty string.
    bytes.resize(std::max<ssize_t>(0, recv(socket, bytes.data(), bytes.size(), 0)));
    return bytes;
}

bool Client::send(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // program.
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

LoopbackServer::LoopbackServer(std::function<void(Client)> serve, Family family)
    : listener_(socket(family == Family::V4 ? AF_INET : AF_INET6, SOCK_STREAM, 0)) {
    if (family == Family::V4)
        port_ = listenOn(listener_, sockaddr_in{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}},
                         &sockaddr_in::sin_port);
    else
        port_ = listenOn(listener_, sockaddr_in6{AF_INET6, 0, 0, in6addr_loopback, 0},
                         &sockaddr_in6::sin6_port);

    thread_ = std::jthread([this, serve = std::move(serve)] {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client))
            serve({client});
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept`. The descriptor is closed only after the join, because the
    // thread uses it until then.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

} // namespace support
