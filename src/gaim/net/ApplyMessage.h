#pragma once

#include "gaim/Math.h"
#include "gaim/arena/Angles.h"
#include "gaim/net/protocol/Incoming.h"

// What a game server's messages do to the arena and the HUD. One that names something unknown, or
// reaches outside a table, changes nothing.
namespace gaim {

class Main;

// SnakeMessages.cpp
void applyMessage(Main& main, const protocol::SnakeAdd& message);
void applyMessage(Main& main, const protocol::SnakeRemove& message);
void applyMessage(Main& main, const protocol::SnakeTurn& message);
void applyMessage(Main& main, const protocol::SnakeMove& message);
void applyMessage(Main& main, const protocol::SnakeFullness& message);
void applyMessage(Main& main, const protocol::SnakeShrink& message);

// FoodMessages.cpp
void applyMessage(Main& main, const protocol::SectorFood& message);
void applyMessage(Main& main, const protocol::SectorClear& message);
void applyMessage(Main& main, const protocol::FoodAdd& message);
void applyMessage(Main& main, const protocol::FoodEaten& message);
void applyMessage(Main& main, const protocol::PreyAdd& message);
void applyMessage(Main& main, const protocol::PreyMove& message);
void applyMessage(Main& main, const protocol::PreyEaten& message);
void applyMessage(Main& main, const protocol::PreyRemove& message);

// ScoreMessages.cpp
void applyMessage(Main& main, const protocol::Leaderboard& message);
void applyMessage(Main& main, const protocol::DailyLongest& message);

inline Vec toVec(protocol::Position position) {
    return {position.x, position.y};
}

inline Turn toTurn(int dir) {
    return dir == 1 ? Turn::Decreasing : dir == 2 ? Turn::Increasing : Turn::None;
}

/// Takes whichever of the turn, the heading and the wanted heading the course holds.
inline void takeHeading(Heading& heading, const protocol::Course& course) {
    heading.dir = course.dir ? toTurn(*course.dir) : heading.dir;
    heading.ang = course.ang.value_or(heading.ang);
    heading.wang = course.wang.value_or(heading.wang);
}

} // namespace gaim
