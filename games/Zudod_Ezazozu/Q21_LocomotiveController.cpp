/*
 * Waits for the game manager's start event, then starts the engine sound, sway and wheels and puts
 * the locomotive on its start point. Smoke size and wheel speed are read and written directly on
 * the particle system and the wheel animation, so no second copy can drift.
 */
#include "games/Zudod_Ezazozu/Q21_LocomotiveController.h"

#include "engine/core/Transform.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"
#include "games/common/AppSound.h"

using namespace engine;

namespace Q21_Scripts {

void Q21_LocomotiveController::start() {
    if (Q21_GameManager* gm = _gameManager.get()) gm->onGameStartEvent.add(this, [this] { OnGameStart(); });
}

void Q21_LocomotiveController::OnGameStart() {
    if (AudioSource* s = _locoAudio.get(); s && games::appSoundOn()) s->play();
    if (Animation* idle = _idleAnim.get()) idle->play();
    if (Animation* wheels = _wheelAnim.get()) wheels->play(kWheelClip);
    transform()->setPosition(_startPoint);
}

float Q21_LocomotiveController::smokeStartSize() const {
    const ParticleSystem* s = _smoke.get();
    return s ? s->startSizeMax : kMinSmokeSize;
}

void Q21_LocomotiveController::setSmokeStartSize(float size) {
    if (ParticleSystem* s = _smoke.get()) {
        s->startSizeMax = size;
        // The low end follows at 70% of the high end, so 1.0 gives 0.7 to 1.0; smokeStartSize()
        // reads back the high end.
        s->startSizeMin = size * 0.7f;
    }
}

void Q21_LocomotiveController::setWheelSpeed(float speed) {
    if (Animation* wheels = _wheelAnim.get()) wheels->speed = speed;
}

float Q21_LocomotiveController::wheelSpeed() const {
    const Animation* wheels = _wheelAnim.get();
    return wheels ? wheels->speed : 0;
}

} // namespace Q21_Scripts
