#pragma once
// The down button of Q27 (held: the runner moves down along the maze, cell after cell).
#include "games/Rodada_Dovo/Q27_DirectionButton.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

class Q27_DownButton : public Q27_DirectionButton {
public:
    Q27_DownButton() : Q27_DirectionButton(&Q27_MazeGenerator::down) {}
    void downButtonClicked() { pressed(); }
    void downButtonReleased() { released(); }
};
