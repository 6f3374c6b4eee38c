/*
 * Fetches addresses over curl without blocking and hands each completion the body, or nothing on
 * failure. `get` puts a download in the list, and `poll` drives the transfers, passes their
 * results on and completes those that are over. A redirect starts the same download again with an
 * address checked anew, so it stays in the list until the chain ends. Each download gives curl
 * pointers to itself and its body, so it must not move in memory; list nodes stay put, even when
 * spliced.
 */
#include "platform/net/CurlHttp.h"

#include "platform/net/WebAddress.h"

#include <curl/curl.h>

namespace platform {
namespace {

constexpr int maxRedirects = 5;
constexpr long timeoutSeconds = 30;

} // namespace

class CurlHttp::Library : Interface {
public:
    // If the global start fails, the handle is null; adding a request to it then fails, and the
    // download ends without a body.
    Library() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) ? nullptr : curl_multi_init()) {}

    ~Library() override {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* const multi;
};

/// One request and the redirects that follow from it. It follows those itself, as curl would not
/// check where they lead.
class CurlHttp::Download : Interface {
public:
    Download(CURLM* multi, const std::string& address, Completion done)
        : multi_(multi), done_(std::move(done)) {
        // A name that is being looked up would hold up a time-out, or the end of the program.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Counted for each request, so every redirect gets its own 30 seconds.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        request(WebAddress::parse(address));
    }

    ~Download() override {
        // The easy handle has to leave the multi handle before it is freed.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    static Download& of(CURL* easy) {
        void* download = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &download);
        return *static_cast<Download*>(download);
    }

    void requestEnded(CURLcode result) {
        // A handle must be taken out before it can be added again, which `request` does for a
        // redirect.
        curl_multi_remove_handle(multi_, easy_);
        long status = 0;
        const char* location = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);

        // Five redirects are followed. A sixth falls through to the status check, where its 3xx
        // code makes the download fail.
        if (result == CURLE_OK && location && ++redirects_ <= maxRedirects)
            request(address_.redirectedTo(location));
        else
            state_ = result == CURLE_OK && status / 100 == 2 ? State::Succeeded : State::Failed;
    }

    bool isOver() const { return state_ != State::Running; }

    void complete() {
        done_(state_ == State::Succeeded ? std::optional(std::move(body_)) : std::nullopt);
    }

private:
    enum class State { Running, Succeeded, Failed };

    static std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        // Checked before appending, so the body never exceeds the limit. Returning the error makes
        // curl abort the transfer, which then counts as failed.
        if (body.size() + count > maxReplyBytes)
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void request(const std::optional<WebAddress>& address) {
        // Stays failed unless curl accepts the handle below. A refused address therefore ends the
        // download without a transfer, and the next poll completes it.
        state_ = State::Failed;
        if (!address)
            return;
        address_ = *address;
        // Drops the body that came with a redirect, so that only the last reply is handed over.
        body_.clear();
        curl_easy_setopt(easy_, CURLOPT_URL, address_.text.c_str());
        // Through a proxy, a plain request would leave the device after all.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, address_.loopback ? "*" : nullptr);
        if (curl_multi_add_handle(multi_, easy_) == CURLM_OK)
            state_ = State::Running;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Completion done_;
    State state_ = State::Failed;
    WebAddress address_;
    std::string body_;
    int redirects_ = 0;
};

CurlHttp::CurlHttp() = default;
// Members are destroyed in reverse order, so the downloads detach from the multi handle while the
// library still holds it.
CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& address, Completion done) {
    if (address.empty())
        return;
    if (!library_)
        library_ = std::make_unique<Library>();
    downloads_.emplace_back(library_->multi, address, std::move(done));
}

void CurlHttp::poll() {
    // Also keeps the null `library_` from being used before the first request.
    if (downloads_.empty())
        return;
    int remaining = 0;
    curl_multi_perform(library_->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(library_->multi, &remaining))
        Download::of(message->easy_handle).requestEnded(message->data.result);

    // Taken out of the list first: a completion may ask for more.
    std::list<Download> over;
    // The iterator moves on before the splice, which carries the current node, and any iterator to
    // it, into the other list.
    for (auto next = downloads_.begin(); next != downloads_.end();)
        if (const auto download = next++; download->isOver())
            over.splice(over.end(), downloads_, download);
    for (Download& download : over)
        download.complete();
}

} // namespace platform
