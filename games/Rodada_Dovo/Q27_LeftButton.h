#pragma once
// The left button of Q27 (held: the runner moves left along the maze, cell after cell).
#include "games/Rodada_Dovo/Q27_DirectionButton.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

class Q27_LeftButton : public Q27_DirectionButton {
public:
    Q27_LeftButton() : Q27_DirectionButton(&Q27_MazeGenerator::left) {}
    void leftButtonClicked() { pressed(); }
    void leftButtonReleased() { released(); }
};
