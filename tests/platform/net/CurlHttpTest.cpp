/*
 * Fetches pages through `CurlHttp` from loopback servers with scripted replies, and checks which
 * addresses `WebAddress` admits. Most tests go through `fetch`, which starts one request on a
 * fresh client, polls until its callback has run and returns the body, or nullopt for a failure.
 * The servers work on their own threads, so what they share with a test is either constant or
 * atomic.
 */
#include "platform/net/CurlHttp.h"

#include "platform/net/WebAddress.h"
#include "platform/net/WebServing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace platform {
namespace {

using namespace std::string_literals;
using support::Client;
using support::LoopbackServer;
using support::plainAddress;
using support::reply;
using Body = std::optional<std::string>;

std::string redirect(const std::string& location) {
    return reply(302, "moved", "Location: " + location + "\r\n");
}

Body fetch(const std::string& address) {
    CurlHttp http;
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // body.
    std::optional<Body> outcome;
    http.get(address, [&](Body body) { outcome.emplace(std::move(body)); });
    EXPECT_FALSE(outcome) << "completed from inside the call";
    EXPECT_TRUE(support::pollUntil(http, [&] { return outcome.has_value(); })) << address;
    return outcome.value_or(std::nullopt);
}

TEST(WebAddress, IsSecureOrOnThisDevice) {
    for (const char* allowed : {"https://example.test/a", "HTTPS://example.test", "http://[::1]:80",
                                "http://127.9.9.9/", "http://localhost:8080/"})
        EXPECT_TRUE(WebAddress::parse(allowed)) << allowed;

    // In several of these the loopback address is only a decoy: the start of a longer name, the
    // user name before `@`, or part of the fragment after `#`.
    for (const char* refused :
         {"http://example.test/", "http://192.0.2.1/", "http://127.0.0.1.example.test/",
          "http://127.0.0.1@example.test/", "http://example.test#@127.0.0.1/", "http://[::2]/",
          "ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1", "https://"})
        EXPECT_FALSE(WebAddress::parse(refused)) << refused;

    const WebAddress secure = WebAddress::parse("https://example.test/").value();
    EXPECT_TRUE(secure.redirectedTo("https://other.test/"));
    // A secure address may not step down to plain HTTP, not even to this device.
    EXPECT_FALSE(secure.redirectedTo("http://127.0.0.1/"));
}

TEST(CurlHttp, GivesTheBodyOfAWholeSuccessfulReplyOnly) {
    // Tests both sides of the limit: a body of exactly this size arrives, and one byte more fails
    // the whole request.
    const std::string largest(CurlHttp::maxReplyBytes, 'x');
    // The `s` suffix keeps the zero byte and what follows it in the string. "/cut-off" promises 3
    // bytes but gets 2 before the connection closes, so it counts as a failure.
    const std::map<std::string, std::pair<std::string, Body>> pages = {
        {"/picture", {reply(200, "a\0b"s), "a\0b"s}},
        {"/moved", {redirect("/picture"), "a\0b"s}},
        {"/largest", {reply(200, largest), largest}},
        {"/too-large", {reply(200, largest + "x"), std::nullopt}},
        {"/cut-off", {reply(200, "ab", "Content-Length: 3\r\n"), std::nullopt}},
        {"/missing", {reply(404, "sorry"), std::nullopt}},
        {"/circle", {redirect("/circle"), std::nullopt}},
    };
    const LoopbackServer server([&](Client client) {
        const std::string request = client.receive();
        // Cuts the path out of the request line. In "GET /moved HTTP/1.1" the search finds 10, and
        // 10 - 4 = 6 characters from position 4 are "/moved". An unknown path makes `at` throw on
        // the server's thread, which ends the program.
        client.send(pages.at(request.substr(4, request.find(" HTTP") - 4)).first);
    });
    // A client that heeded this variable would turn to port 1 instead of the server, and the pages
    // with a body would fail. The exemptions are removed so that they cannot mask this.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    for (const auto& [path, page] : pages)
        EXPECT_TRUE(fetch(plainAddress(server) + path) == page.second) << path;
}

TEST(CurlHttp, SpeaksNoOtherProtocolEvenAfterARedirect) {
    std::atomic<int> visits = 0;
    // Counts connections rather than requests, so even an attempt that sends nothing would show.
    const LoopbackServer forbidden([&](Client) { ++visits; });
    const std::string address = "ftp://127.0.0.1:" + std::to_string(forbidden.port());
    const LoopbackServer server([&](Client client) {
        client.receive();
        client.send(redirect(address));
    });
    EXPECT_FALSE(fetch(address));
    EXPECT_FALSE(fetch(plainAddress(server)));
    EXPECT_EQ(visits, 0);
}

TEST(CurlHttp, ASilentServerHoldsUpNothingElse) {
    const LoopbackServer silent([](Client client) {
        // Returns only when the client hangs up. `http` is declared after the servers and so is
        // destroyed first, which ends this wait.
        while (!client.receive().empty()) {
        }
    });
    const LoopbackServer prompt([](Client client) { client.send(reply(200, client.receive())); });
    CurlHttp http;
    Body second;
    for (const std::string& address : {""s, plainAddress(silent)})
        http.get(address, [](const Body&) { ADD_FAILURE(); });
    // The second request starts inside the callback of the first, so `get` has to work while the
    // client is reporting.
    http.get(plainAddress(prompt), [&](const Body&) {
        http.get(plainAddress(prompt), [&](Body body) { second = std::move(body); });
    });
    EXPECT_TRUE(support::pollUntil(http, [&] { return second.has_value(); }));
}

TEST(CurlHttp, RefusesAServerThatNobodyVouchesFor) {
    std::atomic<bool> greeted = false;
    {
        const LoopbackServer server([&](Client client) { serveSelfSigned(client, greeted); });
        EXPECT_FALSE(fetch("https://localhost:" + std::to_string(server.port())));
    }
    // The server's destructor has joined its thread by now, so the value is final. It shows that
    // the fetch failed during a TLS handshake and not for want of a connection.
    EXPECT_TRUE(greeted);
}

} // namespace
} // namespace platform
