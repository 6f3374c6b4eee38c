#pragma once

#include "gaim/net/Lag.h"
#include "gaim/net/protocol/Incoming.h"
#include "gaim/net/protocol/ServerListText.h"
#include "velmo/mode4/Mode4Socket.h"

#include <memory>
#include <optional>
#include <string_view>

namespace gaim {

class Main;

/// The line to a game server, from the first call to the hang-up.
/// docs/protocol.md tells what goes over it.
class Connection {
public:
    explicit Connection(Main& controller);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Clears the world and calls the best server; without a server list, as soon as one is in.
    void connect();

    /// Hangs up, or gives up calling. Part of resetGame().
    void reset();

    void sendVictoryMessage(std::string_view text);

    // Steps of the frame

    /// Calls once the server list is in, and calls another server when one takes too long.
    void retryWhenDue();
    void pingWhenDue();

    /// Hangs up on a server that has fallen silent, or has not ended the game long after the
    /// winner's message went to it, as if it had hung up itself.
    void dropWhenSilent();

    /// Hangs up after a game that the server has ended, once the menu is back.
    void closeWhenDone();

    /// Tells the server where the player steers and whether the snake should boost.
    void sendInput();

    Lag lag;

private:
    using Socket = velmo::Mode4Socket;

    /// What the server was last told, and when, in ms.
    struct SentInput {
        bool want_e = false;      ///< The steering point has moved since.
        std::optional<int> lsang; ///< The heading, as it went over the line.
        double last_e_mtm = 0;
        bool snake_md = false; ///< The boost.
        double last_accel_mtm = 0;
    };

    void openSocket();
    void startHandshake();
    platform::Bytes makeLogin();
    void answerChallenge(platform::ByteView challenge);

    void receive(platform::ByteView frame);
    void handle(const protocol::GameSetup& setup);
    void handle(const protocol::GameOver& over);
    void handle(const protocol::Pong& pong);
    void handle(const auto& message);

    void sendSteering();
    void sendBoost();
    void send(platform::ByteView message);
    void lineDropped();
    void callMenuBack();

    /// A server has set up the arena. A preview counts as `connected` too, but has no socket.
    bool inGame() const;

    Main& main;
    std::shared_ptr<Socket> ws;             ///< The game socket; null between games.
    ServerEntry* bso = nullptr;             ///< The server that was picked last.
    double start_connect_mtm = 0;           ///< When it was called, in ms.
    double last_heard_mtm = 0;              ///< When the last message came over the line, in ms.
    std::optional<double> victory_sent_mtm; ///< When the winner's message went, in ms.

    bool waiting_for_sos = false;              ///< A call is waiting for the server list.
    std::optional<double> sos_ready_after_mtm; ///< It also waits for this time, where one is set.

    std::optional<platform::Bytes> dsba; ///< The login, held while the challenge is awaited.
    int protocol_version = 2;            ///< Stays from one game to the next.
    bool want_close_socket = false;      ///< The server has ended the game.
    SentInput sent_;
};

} // namespace gaim
