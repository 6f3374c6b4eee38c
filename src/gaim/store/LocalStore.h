#pragma once

#include "platform/Clock.h"
#include "platform/Storage.h"

#include <memory>
#include <optional>
#include <string>

namespace gaim {

/// A store that gathers changes for a second before it writes them. Where it cannot be opened,
/// every key is missing and every change is dropped.
class LocalStore {
public:
    LocalStore(platform::Storage& storage, const std::string& name, const platform::Clock& clock);

    /// The value of the key, or an empty one where it is missing or of another type.
    template <class Value = std::string>
    Value getSo(const std::string& key) const {
        const platform::StoreValue stored = sso ? sso->get(key) : platform::StoreValue();
        const Value* value = std::get_if<Value>(&stored);
        return value ? *value : Value();
    }

    void setSo(const std::string& key, platform::StoreValue value);

    /// Numbers are stored as text, and only their canonical text counts.
    std::optional<double> number(const std::string& key) const;
    void setNumber(const std::string& key, double number);

    /// Flushes once the oldest pending change is more than a second old.
    void flushWhenDue(double ctm);
    void flush();

private:
    const platform::Clock& clock_;
    std::unique_ptr<platform::Store> sso; ///< The open store, or null. Flushes when it ends.
    std::optional<double> sso_lsmtm;      ///< Time of the first change since the last flush.
};

} // namespace gaim
