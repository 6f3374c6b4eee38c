/*
 * Turns one server frame into a time stamp and at most one typed message. decodeFrame reads the
 * stamp, then readMessage picks a decoder by the letter that follows, and the protocol version
 * selects between field layouts. All decoders draw on one ByteReader, so the order of their reads
 * is the wire format. They don't check for a short frame themselves: the reader gives zeros and
 * remembers the failure, and decodeFrame then discards the message.
 */
#include "gaim/net/protocol/Incoming.h"

#include "gaim/net/protocol/ByteReader.h"
#include "gaim/net/protocol/TurnFields.h"
#include "gaim/net/protocol/Versions.h"

// The fields in a braced list are read from left to right, which the decoders rely on.
namespace gaim::protocol {
namespace {

using Decoded = std::optional<Message>;

Position readWholePosition(ByteReader& in) {
    return {in.p16(), in.p16()};
}

Position readFinePosition(ByteReader& in) {
    return {in.p24(), in.p24()};
}

Decoded readGameSetup(ByteReader& in) {
    GameSetup setup{};
    setup.gameRadius = in.u24();
    setup.mscps = in.u16();
    setup.sector_size = in.u16();
    in.take(2); // Unused.
    setup.spangdv = in.u8() / 10.0;
    for (double* speed : {&setup.normalSpeed1, &setup.normalSpeed2, &setup.normalSpeed3})
        *speed = in.u16() / 100.0;
    for (double* rate : {&setup.mamu, &setup.mamu2, &setup.cst})
        *rate = in.u16() / 1000.0;
    // The version byte is optional. Without it the field stays unset, which differs from a version
    // of 0.
    if (!in.atEnd())
        setup.protocol_version = in.u8();

    // The game divides by all three.
    if (setup.mscps == 0 || setup.sector_size == 0 || setup.spangdv == 0)
        return std::nullopt;
    return setup;
}

Decoded readSnakeShrink(ByteReader& in) {
    // Measured before the id is read, so the count includes the id's two bytes. A message of the
    // id alone leaves the fullness unset.
    const bool hasFullness = in.remaining() >= 4;
    return SnakeShrink{in.u16(), hasFullness ? std::optional(in.fraction()) : std::nullopt};
}

Decoded readSnakeMove(ByteReader& in, char letter, int version) {
    SnakeMove move{};
    move.id = in.u16();
    // Older versions send fine absolute coordinates whatever the letter. Later ones use lower case
    // for absolute whole units and upper case for one-byte steps.
    if (version < since::wholeUnitMoves) {
        move.point = readFinePosition(in);
    } else if (letter == 'g' || letter == 'n') {
        move.point = readWholePosition(in);
    } else {
        // Each byte is centred on 128, so 130 and 125 mean a step of 2 and -3.
        move.point = {in.u8() - 128.0, in.u8() - 128.0};
        move.relative = true;
    }
    if (letter == 'n' || letter == 'N')
        move.grownFam = in.fraction();
    return move;
}

// Only the first point is absolute; each later one adds two half-unit steps to the point before
// it. A byte of 127 means no change, 130 means +1.5 and 124 means -1.5. The body has no count and
// runs to the end of the frame, so it must be read last.
std::vector<Position> readBody(ByteReader& in) {
    const auto step = [&in] { return (in.u8() - 127) / 2.0; };
    std::vector<Position> points{readFinePosition(in)};
    while (!in.atEnd())
        points.push_back({points.back().x + step(), points.back().y + step()});
    return points;
}

Decoded readSnakeAdd(ByteReader& in, int version) {
    constexpr int noneByte = 255;
    SnakeAdd snake;
    snake.id = in.u16();
    snake.ang = in.a24();
    in.dir(); // Unused: a new snake goes straight on until its first turn.
    snake.wang = in.a24();
    snake.sp = in.s16();
    snake.fam = in.fraction();
    snake.skin = in.u8();
    snake.head = readFinePosition(in);
    snake.name = in.name();
    // Each version adds its field between the name and the body. Reading one that the server did
    // not send, or missing one that it did, would shift all the body points.
    if (version >= since::customSkins) {
        const platform::ByteView skin = in.take(in.u8());
        snake.customSkin.assign(skin.begin(), skin.end());
    }
    if (version >= since::accessories) {
        const int accessory = in.u8();
        snake.accessory = accessory == noneByte ? -1 : accessory;
    }
    snake.points = readBody(in);
    return snake;
}

Decoded readSnakeAddOrRemove(ByteReader& in, int version) {
    // Both messages share a letter and differ by length: a removal has just three bytes left here,
    // two for the id and one for the reason.
    if (in.remaining() > 6)
        return readSnakeAdd(in, version);
    return SnakeRemove{.id = in.u16(), .died = in.u8() == 1};
}

Decoded readLeaderboard(ByteReader& in) {
    Leaderboard board{.ownRow = in.u8(), .rank = in.u16(), .snake_count = in.u16()};
    // Rows have no count. The loop ends even on a row that is cut short, because a failed read
    // empties the reader.
    while (!in.atEnd())
        board.rows.push_back({in.u16(), in.fraction(), in.u8(), in.name()});
    return board;
}

Decoded readGameOver(ByteReader& in) {
    switch (in.u8()) {
    case 1: return GameOver{GameOver::Kind::DiedAsWinner};
    case 2: return GameOver{GameOver::Kind::VictoryMessageTaken};
    default: return GameOver{GameOver::Kind::Died};
    }
}

Pellet readPellet(ByteReader& in) {
    return {.color = in.u8(), .position = readWholePosition(in), .size = in.size()};
}

Decoded readSectorFood(ByteReader& in) {
    SectorFood food;
    while (!in.atEnd())
        food.pellets.push_back(readPellet(in));
    return food;
}

Decoded readSectorClear(ByteReader& in, int version) {
    if (version >= since::oneByteSectors)
        return SectorClear{in.u8(), in.u8()};
    // The older layout opens with a flag byte. When it is 1 the pellets stay, so there is nothing
    // to report and the sector is not read.
    if (const bool keepsPellets = in.u8() == 1; keepsPellets)
        return std::nullopt;
    return SectorClear{in.u16(), in.u16()};
}

Decoded readFoodEaten(ByteReader& in) {
    return FoodEaten{readWholePosition(in), in.atEnd() ? std::nullopt : std::optional(in.u16())};
}

Decoded readPreyMove(ByteReader& in) {
    // Prey coordinates come in steps of three units, offset by one: 100 stands for 301.
    const auto coordinate = [&in] { return 1 + 3.0 * in.u16(); };
    return PreyMove{in.u16(), {coordinate(), coordinate()}, readPreyCourse(in)};
}

Decoded readPreyChange(ByteReader& in) {
    // The length alone tells the three messages apart: an id, two ids, or a full description of a
    // new prey.
    if (in.remaining() == 2)
        return PreyRemove{in.u16()};
    if (in.remaining() == 4)
        return PreyEaten{.id = in.u16(), .eaterId = in.u16()};
    return PreyAdd{.id = in.u16(),
                   .color = in.u8(),
                   .position = readFinePosition(in),
                   .size = in.size(),
                   .dir = in.dir(),
                   .wang = in.a24(),
                   .ang = in.a24(),
                   .sp = in.s16()};
}

Decoded readMessage(ByteReader& in, int version) {
    switch (const char letter = static_cast<char>(in.u8())) {
    case 'a': return readGameSetup(in);
    case 'e':
    case 'E':
    case '3':
    case '4':
    case '5': return SnakeTurn{in.u16(), readSnakeCourse(in, letter, version)};
    case 'h': return SnakeFullness{in.u16(), in.fraction()};
    case 'r': return readSnakeShrink(in);
    case 'g':
    case 'G':
    case 'n':
    case 'N': return readSnakeMove(in, letter, version);
    case 's': return readSnakeAddOrRemove(in, version);
    case 'l': return readLeaderboard(in);
    // The message has no length of its own and takes whatever follows the name, so it has to be
    // read last.
    case 'm': return DailyLongest{in.u24(), in.fraction(), in.name(), in.text(in.remaining())};
    case 'v': return readGameOver(in);
    case 'p': return Pong{};
    case 'F': return readSectorFood(in);
    case 'w': return readSectorClear(in, version);
    case 'b':
    case 'f': return FoodAdd{readPellet(in), letter == 'b'};
    case 'c': return readFoodEaten(in);
    case 'j': return readPreyMove(in);
    case 'y': return readPreyChange(in);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<ServerFrame> decodeFrame(platform::ByteView frame, int protocol_version) {
    ByteReader in(frame);
    const int sentAfter = in.u16();
    if (!in.ok())
        return std::nullopt;
    Decoded message = readMessage(in, protocol_version);
    // A bad message still yields a frame, so its time stamp is not lost. The bytes 0 and 10 alone
    // give a sentAfter of 10 and no message.
    return ServerFrame{sentAfter, in.ok() ? std::move(message) : std::nullopt};
}

} // namespace gaim::protocol
