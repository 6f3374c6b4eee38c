#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a game server says, as plain records. docs/protocol.md gives the bytes.
// The terse fields are those of the arena's records: see Heading, Snake and ArenaRules.
namespace gaim::protocol {

/// In arena units.
struct Position {
    double x = 0;
    double y = 0;
    bool operator==(const Position&) const = default;
};

/// Whichever parts of a snake's or a prey's course a message changes.
struct Course {
    std::optional<int> dir;     ///< 0 straight on, 1 turning down, 2 turning up.
    std::optional<double> ang;  ///< Heading, in radians.
    std::optional<double> wang; ///< Wanted heading.
    std::optional<double> sp;   ///< Speed.
};

/// The arena's constants, under the names that the arena gives them.
struct GameSetup {
    int gameRadius;
    int mscps;
    int sector_size;
    double spangdv;
    double normalSpeed1, normalSpeed2, normalSpeed3;
    double mamu, mamu2, cst;
    std::optional<int> protocol_version;
};

struct SnakeTurn {
    int id;
    Course course;
};

struct SnakeFullness {
    int id;
    double fam; ///< The share of the next body point that is already eaten.
};

struct SnakeShrink {
    int id;
    std::optional<double> fam;
};

/// A new body point at the head.
struct SnakeMove {
    int id;
    Position point;
    bool relative;                  ///< `point` counts from the snake's newest point.
    std::optional<double> grownFam; ///< Present when the snake grows: its fullness afterwards.
};

struct SnakeAdd {
    int id = 0;
    double ang = 0, wang = 0, sp = 0, fam = 0;
    int skin = 0;
    Position head;
    std::string name;
    platform::Bytes customSkin;
    int accessory = -1;           ///< -1 for none.
    std::vector<Position> points; ///< Tail first; at least one.
};

struct SnakeRemove {
    int id;
    bool died; ///< Otherwise it merely left the player's surroundings.
};

struct Leaderboard {
    struct Row {
        int sct; ///< Body points.
        double fam;
        int color;
        std::string name;
    };

    int ownRow; ///< From 1; 0 when the player is not listed.
    int rank;
    int snake_count;
    std::vector<Row> rows = {};
};

struct DailyLongest {
    int sct;
    double fam;
    std::string name;
    std::string message;
};

struct GameOver {
    enum class Kind { Died, DiedAsWinner, VictoryMessageTaken };
    Kind kind;
};

struct Pong {};

struct Pellet {
    int color;
    Position position;
    double size;
};

/// Pellets that all count as lying in the sector of the first.
struct SectorFood {
    std::vector<Pellet> pellets;
};

struct SectorClear {
    int sx, sy; ///< Sector column and row.
};

struct FoodAdd {
    Pellet pellet;
    bool fast; ///< Fades in at twice the pace.
};

struct FoodEaten {
    Position position;
    std::optional<int> eaterId;
};

struct PreyAdd {
    int id;
    int color;
    Position position;
    double size;
    int dir;
    double wang, ang, sp;
};

struct PreyMove {
    int id;
    Position position;
    Course course;
};

struct PreyEaten {
    int id;
    int eaterId;
};

struct PreyRemove {
    int id;
};

using Message =
    std::variant<GameSetup, SnakeTurn, SnakeFullness, SnakeShrink, SnakeMove, SnakeAdd, SnakeRemove,
                 Leaderboard, DailyLongest, GameOver, Pong, SectorFood, SectorClear, FoodAdd,
                 FoodEaten, PreyAdd, PreyMove, PreyEaten, PreyRemove>;

struct ServerFrame {
    int sentAfter; ///< The ms that passed on the server since it sent the frame before.

    /// Nothing when the message is cut short, unusable, of an unknown type or without effect.
    std::optional<Message> message;
};

/// Nothing for a frame too short even for its time stamp.
std::optional<ServerFrame> decodeFrame(platform::ByteView frame, int protocol_version);

} // namespace gaim::protocol
