#pragma once

#include "platform/Storage.h"

#include <map>

namespace support {

/// Stores in memory. It must outlive them; opening a name again is a restart of the app.
class FakeStorage final : public platform::Storage {
public:
    using Values = std::map<std::string, platform::StoreValue>;

    struct Contents {
        Values flushed; ///< What a restart finds. A test may fill it beforehand.
        Values pending; ///< Set since the last flush.
        int flushes = 0;

        /// What the game reads now.
        platform::StoreValue get(const std::string& key) const;

        /// The same for a text; empty for anything else.
        std::string text(const std::string& key) const;
    };

    bool failsToOpen = false;

    std::unique_ptr<platform::Store> open(const std::string& name) override;

    Contents& operator[](const std::string& name) { return stores_[name]; }

    /// Loses what is pending, as a kill of the program does.
    void dropPending();

private:
    std::map<std::string, Contents> stores_;
};

} // namespace support
