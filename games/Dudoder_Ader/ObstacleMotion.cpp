/*
 * Swings an obstacle with an endless tween set up in start and turns its spinner in update; either
 * part stays idle when its travel or speed is zero.
 */
#include "games/Dudoder_Ader/ObstacleMotion.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_DudoderAder {

using namespace engine;

void ObstacleMotion::start() {
    if (_travel.x == 0 && _travel.y == 0 && _travel.z == 0) return;
    Transform* t = transform();
    const Vec3 from = t->localPosition();
    // Starts at one end, so each pass covers twice _travel: from x = 1 with travel 2 it runs
    // between -1 and 3.
    t->setLocalPosition(from - _travel);
    _swing = tweenLocalMove(t, from + _travel, _travelSeconds).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
}

void ObstacleMotion::update() {
    Transform* spinner = _spinner.get();
    if (!spinner || _spinSpeed == 0) return;
    _angle = std::fmod(_angle + _spinSpeed * Time::deltaTime, 360.0f);
    spinner->setLocalRotation(Quat::angleAxis(_angle, {0, 0, 1}));
}

void ObstacleMotion::onDestroy() { _swing.kill(); }

void ObstacleMotion::remapAfterClone(const std::function<Object*(Object*)>& remap) { remapRef(_spinner, remap); }

} // namespace Quorvel_DudoderAder
