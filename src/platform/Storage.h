#pragma once

#include "platform/Bytes.h"
#include "platform/Interface.h"

#include <memory>
#include <string>
#include <variant>

namespace platform {

/// A text, a yes/no or bytes; `std::monostate` where a key is missing or holds anything else.
using StoreValue = std::variant<std::monostate, std::string, bool, Bytes>;

/// Keys and values that outlive the program. Nothing here throws, and a store that is destroyed
/// writes its pending changes first.
class Store : public Interface {
public:
    virtual StoreValue get(const std::string& key) const = 0;
    virtual void set(const std::string& key, StoreValue value) = 0;

    /// Writes pending changes. A kill at any moment leaves either the old or the new content.
    virtual void flush() = 0;
};

class Storage : public Interface {
public:
    /// The store of that name, or null when it cannot be opened.
    virtual std::unique_ptr<Store> open(const std::string& name) = 0;
};

} // namespace platform
