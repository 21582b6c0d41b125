#include "games/GameScenes.h"

// One include per game (kept sorted; each game adds its own line).
// @game-includes

void registerGameScenes() {
    // One line per game (kept sorted; each game adds its own line).
    // @game-registrations
}
