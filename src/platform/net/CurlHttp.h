#pragma once

#include "platform/Http.h"

#include <cstddef>
#include <list>
#include <memory>

namespace platform {

/// Downloads through curl's multi interface, from the addresses that `WebAddress` allows.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t maxReplyBytes = 4'000'000;

    CurlHttp();

    /// What is still under way never completes.
    ~CurlHttp() override;

    /// Moves the downloads on, without waiting, and completes those that are done.
    void poll();

    void get(const std::string& address, Completion done) override;

private:
    class Library;
    class Download;

    std::unique_ptr<Library> library_; ///< Started by the first request: most runs make none.
    std::list<Download> downloads_;
};

} // namespace platform
