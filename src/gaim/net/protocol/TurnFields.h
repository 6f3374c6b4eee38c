#pragma once

#include "gaim/net/protocol/ByteReader.h"
#include "gaim/net/protocol/Incoming.h"

// A course names none of its fields: how many bytes are left, and for a snake the message's
// letter, tell which are there. Any other length carries no field.
namespace gaim::protocol {

Course readSnakeCourse(ByteReader& in, char letter, int protocol_version);
Course readPreyCourse(ByteReader& in);

} // namespace gaim::protocol
