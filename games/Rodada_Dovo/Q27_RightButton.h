#pragma once
// The right button of Q27 (held: the runner moves right along the maze, cell after cell).
#include "games/Rodada_Dovo/Q27_DirectionButton.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

class Q27_RightButton : public Q27_DirectionButton {
public:
    Q27_RightButton() : Q27_DirectionButton(&Q27_MazeGenerator::right) {}
    void rightButtonClicked() { pressed(); }
    void rightButtonReleased() { released(); }
};
