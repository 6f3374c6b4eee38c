#pragma once

#include "platform/Bytes.h"

#include <string>

namespace velmo {

struct Hex {
    /// Two upper-case hexadecimal digits for each byte.
    static std::string hexed(platform::ByteView bytes);
};

} // namespace velmo
