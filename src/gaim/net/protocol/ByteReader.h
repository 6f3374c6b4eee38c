#pragma once

#include "gaim/Math.h"
#include "platform/Bytes.h"
#include "velmo/BigEndian.h"
#include "velmo/Text.h"

#include <string>

namespace gaim::protocol {

/// Reads the protocol's field encodings from outside bytes. Past the end it gives zeros and
/// remembers it, so a decoder reads all its fields and asks `ok` once.
class ByteReader {
public:
    explicit ByteReader(platform::ByteView bytes) : rest_(bytes) {}

    bool ok() const { return ok_; }
    int remaining() const { return static_cast<int>(rest_.size()); }
    bool atEnd() const { return rest_.empty(); }

    platform::ByteView take(int count) {
        if (count > remaining()) {
            ok_ = false;
            return rest_ = {};
        }
        const platform::ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    int u8() { return integer(1); }
    int u16() { return integer(2); }
    int u24() { return integer(3); }

    // Angles, in radians.
    double a8() { return u8() * pi2 / 256; }
    double a16() { return u16() * pi2 / 0xFFFF; }
    double a24() { return u24() * pi2 / 0xFFFFFF; }

    // Speeds.
    double s8() { return u8() / 18.0; }
    double s16() { return u16() / 1000.0; }

    // Coordinates, in arena units.
    double p16() { return u16(); }
    double p24() { return u24() / 5.0; }

    double fraction() { return u24() / double{0xFFFFFF}; }
    double size() { return u8() / 5.0; }
    int dir() { return u8() - '0'; }

    std::string text(int length) { return std::string(velmo::asText(take(length))); }
    std::string name() { return text(u8()); }

private:
    int integer(int width) { return static_cast<int>(velmo::readBigEndian(take(width))); }

    platform::ByteView rest_;
    bool ok_ = true;
};

} // namespace gaim::protocol
