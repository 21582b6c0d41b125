#pragma once
// The up button of Q27 (held: the runner moves up along the maze, cell after cell).
#include "games/Rodada_Dovo/Q27_DirectionButton.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

class Q27_UpButton : public Q27_DirectionButton {
public:
    Q27_UpButton() : Q27_DirectionButton(&Q27_MazeGenerator::up) {}
    void upButtonClicked() { pressed(); }
    void upButtonReleased() { released(); }
};
