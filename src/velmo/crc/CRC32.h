#pragma once

#include "platform/Bytes.h"

#include <cstdint>

namespace velmo {

struct CRC32 {
    /// The checksum of zlib, PNG and Ethernet. Only its bits matter: the top one makes it negative.
    static std::int32_t calculate(platform::ByteView bytes);

    /// The same checksum as four bytes, most significant first.
    static platform::Bytes digest(platform::ByteView bytes);
};

} // namespace velmo
