#include "platform/net/CurlHttp.h"

#include "platform/net/LoopbackServer.h"
#include "platform/net/WebAddress.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <map>

namespace platform {
namespace {

using namespace std::string_literals;
using support::Client;
using support::LoopbackServer;
using Body = std::optional<std::string>;

std::string reply(int status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.0 " + std::to_string(status) + " \r\n" + headers + "\r\n" + body;
}

std::string redirect(const std::string& location) {
    return reply(302, "moved", "Location: " + location + "\r\n");
}

std::string plainAddress(const LoopbackServer& server) {
    return "http://127.0.0.1:" + std::to_string(server.port());
}

Body fetch(const std::string& address) {
    CurlHttp http;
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

    for (const char* refused :
         {"http://example.test/", "http://192.0.2.1/", "http://127.0.0.1.example.test/",
          "http://127.0.0.1@example.test/", "http://example.test#@127.0.0.1/", "http://[::2]/",
          "ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1", "https://"})
        EXPECT_FALSE(WebAddress::parse(refused)) << refused;

    const WebAddress secure = WebAddress::parse("https://example.test/").value();
    EXPECT_TRUE(secure.redirectedTo("https://other.test/"));
    EXPECT_FALSE(secure.redirectedTo("http://127.0.0.1/"));
}

TEST(CurlHttp, GivesTheBodyOfAWholeSuccessfulReplyOnly) {
    const std::string largest(CurlHttp::maxReplyBytes, 'x');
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
        client.send(pages.at(request.substr(4, request.find(" HTTP") - 4)).first);
    });
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    for (const auto& [path, page] : pages)
        EXPECT_TRUE(fetch(plainAddress(server) + path) == page.second) << path;
}

TEST(CurlHttp, SpeaksNoOtherProtocolEvenAfterARedirect) {
    std::atomic<int> visits = 0;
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
        while (!client.receive().empty()) {
        }
    });
    const LoopbackServer prompt([](Client client) { client.send(reply(200, client.receive())); });
    CurlHttp http;
    Body second;
    for (const std::string& address : {""s, plainAddress(silent)})
        http.get(address, [](const Body&) { ADD_FAILURE(); });
    http.get(plainAddress(prompt), [&](const Body&) {
        http.get(plainAddress(prompt), [&](Body body) { second = std::move(body); });
    });
    EXPECT_TRUE(support::pollUntil(http, [&] { return second.has_value(); }));
}

template <class Type>
auto owned(Type* pointer, void (*free)(Type*)) {
    return std::unique_ptr<Type, decltype(free)>(pointer, free);
}

/// Answers over TLS, with a certificate that has the right name and that nobody vouches for.
void serveSelfSigned(Client client, std::atomic<bool>& greeted) {
    const auto key = owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto context = owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const auto tls = owned(SSL_new(context.get()), SSL_free);
    SSL_use_certificate(tls.get(), certificate.get());
    SSL_use_PrivateKey(tls.get(), key.get());
    SSL_set_fd(tls.get(), client.socket);
    const bool accepted = SSL_accept(tls.get()) == 1;
    greeted = SSL_get_pending_cipher(tls.get()) != nullptr;

    std::string request(1024, '\0');
    const std::string answer = reply(200, "ok", "Content-Length: 2\r\n");
    if (accepted && SSL_read(tls.get(), request.data(), static_cast<int>(request.size())) > 0)
        SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
}

TEST(CurlHttp, RefusesAServerThatNobodyVouchesFor) {
    std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> greeted = false;
    {
        const LoopbackServer server([&](Client client) { serveSelfSigned(client, greeted); });
        EXPECT_FALSE(fetch("https://localhost:" + std::to_string(server.port())));
    }
    EXPECT_TRUE(greeted);
}

} // namespace
} // namespace platform
