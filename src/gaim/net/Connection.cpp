#include "gaim/net/Connection.h"

#include "gaim/Main.h"
#include "gaim/net/ApplyMessage.h"
#include "gaim/net/protocol/Challenge.h"
#include "gaim/net/protocol/Outgoing.h"
#include "gaim/net/protocol/ServerPick.h"
#include "gaim/net/protocol/Versions.h"
#include "gaim/render/Hud.h"
#include "gaim/screens/Screens.h"

namespace gaim {
namespace {

constexpr double connectTimeoutMs = 3333;
// A line that stays open with nothing on it is as good as closed. A live server sends many
// messages a second, and answers a ping within one; this leaves room for a mobile link to stall.
constexpr double silenceLimitMs = 15'000;
/// How long a server may take to pass a winner's message on and end the game.
constexpr double victoryAnswerMs = 30'000;
/// Once one cluster is measured, the others get this long to follow.
constexpr double probeGraceMs = 1300;
constexpr double steerIntervalMs = 100;
constexpr double boostIntervalMs = 150;

void adopt(ArenaRules& rules, const protocol::GameSetup& setup) {
    rules.setRadius(setup.gameRadius);
    rules.sector_size = setup.sector_size;
    rules.spangdv = setup.spangdv;
    rules.normalSpeed1 = setup.normalSpeed1;
    rules.normalSpeed2 = setup.normalSpeed2;
    rules.normalSpeed3 = setup.normalSpeed3;
    rules.mamu = setup.mamu;
    rules.mamu2 = setup.mamu2;
    rules.cst = setup.cst;
    rules.tables.setMscps(setup.mscps);
}

} // namespace

Connection::Connection(Main& controller) : main(controller) {
    main.servers.clusterMeasured.connect([this] {
        if (waiting_for_sos && !sos_ready_after_mtm)
            sos_ready_after_mtm = main.services.clock.now() + probeGraceMs;
    });
}

// Calling

void Connection::connect() {
    if (main.servers.sos.empty()) {
        waiting_for_sos = true;
        return;
    }
    main.resetGame();
    main.run.connecting = true;
    main.run.can_play_continue = false;
    start_connect_mtm = main.services.clock.now();
    openSocket();
    bso = &pickServer(main.servers, main.services.random);
    ws->connect(bso->ip, bso->po);
}

void Connection::retryWhenDue() {
    const Run& run = main.run;
    const double now = main.clock.ctm;
    const bool ready = !sos_ready_after_mtm || now > *sos_ready_after_mtm;
    if (waiting_for_sos && ready && !run.connecting && !run.connected)
        connect();
    if (run.connecting && now - start_connect_mtm > connectTimeoutMs) {
        bso->tainted = true;
        connect();
    }
}

void Connection::openSocket() {
    // A socket that has been dropped still reports its close, and the rest of its last chunk.
    const auto isCurrent = [this](const Socket& socket) { return &socket == ws.get(); };
    ws = std::make_shared<Socket>(main.services.tcp);
    ws->onConnect = [=, this](Socket& socket) {
        if (isCurrent(socket))
            startHandshake();
    };
    ws->receive = [=, this](Socket& socket, const platform::Bytes& frame) {
        if (!isCurrent(socket))
            return;
        last_heard_mtm = main.services.clock.now();
        receive(frame);
    };
    // A line that fails before the game has begun is left to the time-out.
    ws->onClose = [=, this](Socket& socket) {
        if (isCurrent(socket) && inGame())
            lineDropped();
    };
}

void Connection::startHandshake() {
    dsba = makeLogin();
    send(protocol::handshakeStart());
    main.showGame();
}

platform::Bytes Connection::makeLogin() {
    main.takeNickname();
    const std::string name = main.nickname.typedWithinLimit();
    const std::optional<int> skin = main.store.skin();
    return protocol::login({.skin = skin ? *skin : main.services.random.below(plainSkins),
                            .name = main.nameFilter.shown(name),
                            .accessory = main.store.accessory(),
                            .customSkin = main.store.wornCustomSkin()});
}

void Connection::answerChallenge(platform::ByteView challenge) {
    const platform::Bytes login = *std::exchange(dsba, std::nullopt);
    send(protocol::challengeAnswer(challenge, main.services.random));
    send(login);
}

// Listening

void Connection::handle(const auto& message) {
    applyMessage(main, message);
}

void Connection::receive(platform::ByteView frame) {
    if (dsba && protocol::isChallenge(frame))
        return answerChallenge(frame);
    const auto decoded = protocol::decodeFrame(frame, protocol_version);
    if (!decoded)
        return;
    lag.timeArrival(main.services.clock.now(), decoded->sentAfter);
    if (decoded->message)
        std::visit([this](const auto& message) { handle(message); }, *decoded->message);
}

void Connection::handle(const protocol::GameSetup& setup) {
    // A later one changes the rules only: the player may be on the way back to the menu by then.
    if (std::exchange(main.run.connecting, false)) {
        main.run.connected = main.run.playing = true;
        main.screens->menu.leaveForRun();
        main.hud->showControls(main.settings, main.steering);
    }
    adopt(main.rules, setup);
    protocol_version = setup.protocol_version.value_or(protocol_version);
    if (setup.protocol_version >= protocol::since::twoByteHeaders)
        ws->hbc = 2;
}

void Connection::handle(const protocol::Pong&) {
    lag.gotPong(main.clock);
}

void Connection::handle(const protocol::GameOver& over) {
    using Kind = protocol::GameOver::Kind;
    // A game ends once: a victory prompt opened after that would have nobody to close it.
    if (!inGame() || want_close_socket)
        return;
    if (over.kind == Kind::VictoryMessageTaken) {
        want_close_socket = true;
        callMenuBack();
    } else if (main.world.snake) {
        main.concludeRun({.logoScale = 0.95, .afterScore = "!", .beforeBest = "Your Best Score: "});
        main.screens->menu.comeBack();
        if (over.kind == Kind::DiedAsWinner)
            main.screens->victory.open();
        else
            want_close_socket = true;
    }
}

// Speaking

void Connection::pingWhenDue() {
    if (inGame() && lag.pingIsDue(main.clock))
        send(protocol::ping(protocol_version));
}

void Connection::sendInput() {
    if (inGame() && main.world.snake)
        sendSteering();
    // Asked again, since a write that fails ends the game.
    if (inGame())
        sendBoost();
}

void Connection::sendSteering() {
    sent_.want_e |= main.steering.moved();
    if (!sent_.want_e || !main.clock.due(sent_.last_e_mtm, steerIntervalMs))
        return;
    sent_.want_e = false;
    const double wanted =
        sampleSteering(main.steering, main.settings.control_mode, *main.world.snake);
    const int sang = protocol::quantizeHeading(wanted, protocol_version);
    if (std::exchange(sent_.lsang, sang) != sang)
        send(protocol::steer(sang, protocol_version));
}

void Connection::sendBoost() {
    const bool wanted = main.touches.snake_wmd;
    if (wanted == sent_.snake_md || !main.clock.due(sent_.last_accel_mtm, boostIntervalMs))
        return;
    sent_.snake_md = wanted;
    send(protocol::boost(wanted, protocol_version));
}

void Connection::sendVictoryMessage(std::string_view text) {
    send(protocol::victoryMessage(text, protocol_version));
    victory_sent_mtm = main.services.clock.now();
}

void Connection::send(platform::ByteView message) {
    if (ws)
        ws->sendBytes(message);
}

// Hanging up

void Connection::dropWhenSilent() {
    const double now = main.clock.ctm;
    const bool silent = now - last_heard_mtm > silenceLimitMs;
    const bool victoryUnanswered = victory_sent_mtm && now - *victory_sent_mtm > victoryAnswerMs;
    if (inGame() && (silent || victoryUnanswered))
        lineDropped();
}

void Connection::closeWhenDone() {
    if (want_close_socket && !main.run.dead_mtm)
        main.resetGame();
}

void Connection::lineDropped() {
    callMenuBack();
    main.resetGame();
}

/// From wherever the player is. After a death the menu is on its way already.
void Connection::callMenuBack() {
    main.screens->victory.dismiss();
    if (main.run.playing && !main.run.dead_mtm) {
        main.returnAtOnce();
        main.screens->menu.comeBack();
    }
}

void Connection::reset() {
    if (const auto socket = std::exchange(ws, nullptr))
        socket->close();
    // A call that went on would clear away whatever the player has turned to instead.
    main.run.connecting = waiting_for_sos = want_close_socket = false;
    sos_ready_after_mtm.reset();
    victory_sent_mtm.reset();
    dsba.reset();
    lag = {};
    sent_ = {};
}

bool Connection::inGame() const {
    return ws && main.run.connected;
}

} // namespace gaim
