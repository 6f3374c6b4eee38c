#pragma once

#include "platform/Bytes.h"

#include <string>

namespace velmo::Hex {

/// Two upper-case hexadecimal digits for each byte.
std::string hexed(platform::ByteView bytes);

} // namespace velmo::Hex
