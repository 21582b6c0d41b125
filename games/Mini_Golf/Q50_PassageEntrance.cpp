/*
 * Spins the entrance picture with an endless tween, kept in rotateTween so that StopRotating can
 * end it.
 */
#include "games/Mini_Golf/Q50_PassageEntrance.h"

#include "engine/core/Transform.h"

using namespace engine;

void Q50_PassageEntrance::start() {
    rotateTween = tweenLocalRotate(transform(), {0, 0, -360}, 1.0f);
    rotateTween.setRelative().setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
}

void Q50_PassageEntrance::StopRotating() { rotateTween.kill(); }
