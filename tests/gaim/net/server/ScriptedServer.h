#pragma once

#include "gaim/net/server/Wire.h"

#include <optional>
#include <string>
#include <vector>

namespace wire {

/// A listening loopback socket on a free port, and the framed line to its latest client.
/// It never blocks: `receive` takes what has arrived.
class Port {
public:
    /// `ip` is in 127.0.0.0/8 or is ::1. Until `listen`, every client is refused.
    explicit Port(const std::string& ip);
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    ~Port();

    int number() const { return number_; }
    bool hasClient() const { return line_ >= 0; }

    void listen();
    std::optional<Bytes> receive();

    /// Frames go out at the next `flush`, all in one chunk.
    void send(const Bytes& payload);
    void flush();
    void hangUp();

    int headerBytes = 4;
    int clientsSeen = 0;

private:
    void accept();
    void read();

    int listener_ = -1;
    int number_ = 0;
    int line_ = -1;
    Bytes in_, out_;
};

/// One machine: a probe port, and a game port that takes a client as far as its login. From there
/// the test says what happens in the arena.
class ScriptedServer {
public:
    enum class Manner { Plays, Refuses, StaysSilent };

    explicit ScriptedServer(const std::string& ip, Manner manner = Manner::Plays);

    /// Answers what has arrived, and sends what is waiting.
    void poll();

    void send(const Packet& packet) { game.send(packet.bytes); }
    void sendSetup(const Arena& arena);

    Port probe, game;
    int probeDelay = 0; ///< Polls that pass before a probe is answered.
    bool answersPings = true;

    int probesAnswered = 0;
    std::optional<Bytes> login;  ///< Set only after the right answer to the challenge.
    std::vector<Bytes> commands; ///< Everything after the login but the pings.
    int pings = 0;

private:
    enum class Awaiting { Start, Answer, Login, Commands };

    void answerProbes();
    void handle(const Bytes& frame);

    Manner manner_;
    Awaiting awaiting_ = Awaiting::Start;
    std::optional<int> probeDueIn_;
    bool owesPong_ = false;
};

} // namespace wire
