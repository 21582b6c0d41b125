/*
 * Sets the label only when the score differs from shown_; starting at -1, it lets a score of 0
 * through.
 */
#include "games/prototypes/Q17/Q17_PointSystem.h"

#include <string>

#include "games/prototypes/Q17/Q17_Animal.h"

void Q17_PointSystem::awake() {
    Haksayisi = 5;
    TrueAnswer = 1;
}

void Q17_PointSystem::update() {
    engine::Text* t = PointSystem.get();
    if (!t || Q17_Animal::Score == shown_) return;
    shown_ = Q17_Animal::Score;
    t->setText(std::to_string(shown_));
}
