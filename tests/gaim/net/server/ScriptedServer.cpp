/*
 * Plays the server's side of the connection over real loopback sockets, without blocking or
 * threads: nothing moves until the test calls poll. Each poll answers due probes, takes the
 * complete frames from the game port, passes them through the login steps in handle, and finally
 * flushes the replies. Port deals with bytes and framing, and ScriptedServer with their meaning.
 * Both directions share headerBytes, which starts at 4 for each new client.
 */
#include "gaim/net/server/ScriptedServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace wire {
namespace {

const Bytes challenge{'6', 0xFF, 0x00, 0x5A, 0xC3, 0x7E, 0x11};

void check(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(std::string("The scripted server could not ") + step);
}

std::string inLowerCase(const Bytes& letters) {
    std::string text;
    for (const int letter : letters)
        text += static_cast<char>(std::tolower(letter));
    return text;
}

} // namespace

// Binding to port 0 lets the system choose a free port. getsockname then writes the chosen one
// over the resolved address, and getnameinfo reads it out as digits for IPv4 and IPv6 alike.
Port::Port(const std::string& ip) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    check(getaddrinfo(ip.c_str(), "0", &hints, &found) == 0, "read its address");
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    listener_ = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK, 0);
    check(bind(listener_, address->ai_addr, address->ai_addrlen) == 0, "bind");
    char port[NI_MAXSERV];
    getsockname(listener_, address->ai_addr, &address->ai_addrlen);
    getnameinfo(address->ai_addr, address->ai_addrlen, nullptr, 0, port, sizeof port,
                NI_NUMERICSERV);
    number_ = std::stoi(port);
}

Port::~Port() {
    hangUp();
    close(listener_);
}

void Port::listen() {
    check(::listen(listener_, 8) == 0, "listen");
}

// Gives at most one frame per call, so callers loop until it returns nothing. An incomplete frame
// stays in in_ for a later call: 0 0 0 1 waits for one more byte.
std::optional<Bytes> Port::receive() {
    accept();
    read();
    if (std::ssize(in_) < headerBytes)
        return std::nullopt;
    long length = 0;
    for (int i = 0; i < headerBytes; ++i)
        length = length * 256 + in_[i];
    if (std::ssize(in_) < headerBytes + length)
        return std::nullopt;
    const auto end = in_.begin() + headerBytes + length;
    // The payload must be copied before the erase, which invalidates end.
    Bytes payload(end - length, end);
    in_.erase(in_.begin(), end);
    return payload;
}

void Port::send(const Bytes& payload) {
    // The header width is fixed here and not at the flush, so frames already waiting keep theirs
    // when headerBytes changes.
    const Bytes frame = framed(payload, headerBytes);
    out_.insert(out_.end(), frame.begin(), frame.end());
}

void Port::flush() {
    if (!hasClient() || out_.empty())
        return;
    const ssize_t sent = ::send(line_, out_.data(), out_.size(), MSG_NOSIGNAL);
    // After a partial send the rest waits for the next flush; after a failed one, where sent is
    // -1, everything does.
    out_.erase(out_.begin(), out_.begin() + std::max<ssize_t>(sent, 0));
}

// Can be called repeatedly, since line_ becomes -1 before the close. Unsent bytes are dropped, but
// in_ is kept, so frames that arrived before the client left can still be received.
void Port::hangUp() {
    if (hasClient())
        close(std::exchange(line_, -1));
    out_.clear();
}

void Port::accept() {
    const int line = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    if (line < 0)
        return;
    // The newest client replaces the previous one. This must come before line_ is assigned, or it
    // would close the new line.
    hangUp();
    in_.clear();
    line_ = line;
    headerBytes = 4;
    ++clientsSeen;
    const int on = 1;
    setsockopt(line_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void Port::read() {
    if (!hasClient())
        return;
    std::uint8_t chunk[4096];
    // A negative count, as when nothing has arrived yet, changes nothing; only 0 means that the
    // client has closed its side.
    const ssize_t count = recv(line_, chunk, sizeof chunk, 0);
    if (count > 0)
        in_.insert(in_.end(), chunk, chunk + count);
    else if (count == 0)
        hangUp();
}

ScriptedServer::ScriptedServer(const std::string& ip, Manner manner)
    : probe(ip), game(ip), manner_(manner) {
    probe.listen();
    if (manner != Manner::Refuses)
        game.listen();
}

void ScriptedServer::poll() {
    answerProbes();
    // Frames are taken in every manner, but a silent server discards them.
    while (const auto frame = game.receive()) {
        if (manner_ == Manner::Plays)
            handle(*frame);
    }
    // Several pings in one poll get a single answer. While answersPings is false the debt remains,
    // and it is paid once the flag is set again.
    if (answersPings && std::exchange(owesPong_, false))
        send(Packet('p'));
    game.flush();
}

// The setup itself still goes out with the four-byte header; only frames after it use two bytes.
void ScriptedServer::sendSetup(const Arena& arena) {
    send(setup(arena));
    if (arena.version >= 7)
        game.headerBytes = 2;
}

void ScriptedServer::answerProbes() {
    if (probe.receive() == Bytes{'p'})
        probeDueIn_ = probeDelay;
    // The count is compared before it is lowered, so a delay of 0 answers in the same poll and a
    // delay of 2 in the third.
    if (probeDueIn_ && (*probeDueIn_)-- == 0) {
        probeDueIn_.reset();
        ++probesAnswered;
        probe.send({'p'});
        probe.flush();
    }
}

// Before the login is complete, a frame that does not fit the current step ends the connection.
// The login step accepts whatever frame follows the right answer.
void ScriptedServer::handle(const Bytes& frame) {
    if (frame == Bytes{'c'} && awaiting_ == Awaiting::Start) {
        game.send(challenge);
        awaiting_ = Awaiting::Answer;
    } else if (awaiting_ == Awaiting::Answer && inLowerCase(frame) == answerTo(challenge)) {
        awaiting_ = Awaiting::Login;
    } else if (awaiting_ == Awaiting::Login) {
        login = frame;
        awaiting_ = Awaiting::Commands;
    } else if (awaiting_ != Awaiting::Commands) {
        game.hangUp();
    } else if (frame == Bytes{251}) {
        ++pings;
        owesPong_ = true;
    } else {
        commands.push_back(frame);
    }
}

} // namespace wire
