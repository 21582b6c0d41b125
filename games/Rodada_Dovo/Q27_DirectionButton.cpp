/*
 * Writes the held state through the stored member pointer into the controller's current maze, if
 * both exist.
 */
#include "games/Rodada_Dovo/Q27_DirectionButton.h"

#include "games/Rodada_Dovo/Q27_GameController.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

void Q27_DirectionButton::set(bool held) {
    Q27_GameController* g = gc.get();
    if (!g) return;
    if (Q27_MazeGenerator* maze = g->mg.get()) maze->*flag_ = held;
}
