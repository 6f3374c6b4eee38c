/*
 * Plays the server's part of a web exchange: it composes plain HTTP replies as strings, and can
 * serve one TLS connection with a certificate made on the spot. Nothing here closes the socket;
 * that is left to the `LoopbackServer` that called.
 */
#include "platform/net/WebServing.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <csignal>
#include <memory>

namespace support {
namespace {

template <class Type>
auto owned(Type* pointer, void (*free)(Type*)) {
    return std::unique_ptr<Type, decltype(free)>(pointer, free);
}

} // namespace

std::string reply(int status, const std::string& body, const std::string& headers) {
    // Each line in `headers` must bring its own line end; the one added here is the blank line
    // before the body. Without a Content-Length the body lasts until the connection closes.
    return "HTTP/1.0 " + std::to_string(status) + " \r\n" + headers + "\r\n" + body;
}

std::string plainAddress(const LoopbackServer& server) {
    return "http://127.0.0.1:" + std::to_string(server.port());
}

void serveSelfSigned(Client client, std::atomic<bool>& greeted) {
    // OpenSSL writes to the socket without MSG_NOSIGNAL, so a client that hangs up could otherwise
    // end the program. This holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto key = owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer and subject are the same, and the certificate's own key signs it below, after all
    // fields are set, since the signature covers them.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates give no reason for a refusal.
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
    // The cipher is chosen before the client judges the certificate, so this can be true although
    // `SSL_accept` failed.
    greeted = SSL_get_pending_cipher(tls.get()) != nullptr;

    std::string request(1024, '\0');
    const std::string answer = reply(200, "ok", "Content-Length: 2\r\n");
    // A client that accepts the certificate gets a proper page, so its fetch succeeds and the test
    // notices.
    if (accepted && SSL_read(tls.get(), request.data(), static_cast<int>(request.size())) > 0)
        SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
}

} // namespace support
