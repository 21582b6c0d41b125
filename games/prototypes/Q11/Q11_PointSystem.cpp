/*
 * Each frame compares the controller's score with the one last shown, and rewrites the label only
 * on a change.
 */
#include "games/prototypes/Q11/Q11_PointSystem.h"

#include <string>

#include "games/prototypes/Q11/Q11_V2_GameController.h"

void Q11_PointSystem::update() {
    const Q11_V2_GameController* gc = gameController.get();
    engine::Text* t = pointSystem.get();
    if (!gc || !t || gc->score == shown_) return;
    shown_ = gc->score;
    t->setText(std::to_string(shown_));
}
