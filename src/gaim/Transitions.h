#pragma once

namespace gaim {

class Main;

/// As a run or a preview begins, the menu zooms toward the player and fades away.
void runJoinTransition(Main& main);

/// A while after the player's death the menu comes back; then the world is cleared.
void runDeathTransition(Main& main);

} // namespace gaim
