/*
 * Decides which addresses may be fetched by letting curl split the text and judging the scheme and
 * host it reports. A redirect goes through the same check, and is then refused if it would step
 * down from a secure address.
 */
#include "platform/net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // Curl allocates the text, and the returned string is copied from it before this owner frees
    // it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

bool isLoopback(const std::string& host) {
    // curl answers for "localhost" itself, so no name server can send it elsewhere.
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr ip{};
    return inet_pton(AF_INET, host.c_str(), &ip) == 1 && ntohl(ip.s_addr) >> 24 == IN_LOOPBACKNET;
}

} // namespace

std::optional<WebAddress> WebAddress::parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Without flags curl guesses no scheme, so a bare "example.com" or a relative redirect gives
    // nothing.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    WebAddress address{.text = partOf(url.get(), CURLUPART_URL),
                       .secure = scheme == "https",
                       .loopback = isLoopback(partOf(url.get(), CURLUPART_HOST))};
    if (address.secure || (scheme == "http" && address.loopback))
        return address;
    return std::nullopt;
}

std::optional<WebAddress> WebAddress::redirectedTo(const std::string& location) const {
    std::optional<WebAddress> next = parse(location);
    if (next && secure && !next->secure)
        return std::nullopt;
    return next;
}

} // namespace platform
