#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

/// The value on a line of its own. Text that is no UTF-8 is mended, where the default is to throw.
template <class Json>
std::string jsonLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace platform
