/*
 * Moves by frame time; start must record startPos before the first jump, which returns there
 * whatever the overshoot.
 */
#include "games/prototypes/Q17/Q17_ScrollingBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void Q17_ScrollingBackground::start() { startPos = transform()->position(); }

void Q17_ScrollingBackground::update() {
    Vec3 p = transform()->position();
    p.y -= kSpeed * Time::deltaTime;
    transform()->setPosition(p.y < kLowest ? startPos : p);
}
