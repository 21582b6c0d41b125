/*
 * Turns held buttons into sideways force and trigger contacts into pickups and hits. Update reads
 * the button flags each frame, then derives the roll, clamps the position and runs down the
 * shield. A meteor contact can be reported by both objects, so a flag on the meteor makes it count
 * once, as a flag on an item does for a pickup. Lives, the wave check and the game over are
 * settled in hitByMeteor, in an order that relies on the meteor having left the wave.
 */
#include "games/Darozov_Irave/Q33_PlayerController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_Meteor.h"
#include "games/Darozov_Irave/Q33_SpecialItem.h"

using namespace engine;
using Q33::eQ33FxSoundStates;

namespace Q33_Scripts {

namespace {
// Update calls this every frame, so the state is set only when it changes.
void show(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->setActive(on);
}
} // namespace

void Q33_PlayerController::start() {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm) return;
    const Vec3 p = transform()->position();
    // The walls stand 0.4 outside the bounds: with bounds of -2.5 and 2.5 they go to -2.9 and 2.9.
    if (GameObject* l = _leftCollision.get()) l->transform()->setPosition({gm->_minBounds.x - 0.4f, p.y, p.z});
    if (GameObject* r = _rightCollision.get()) r->transform()->setPosition({gm->_maxBounds.x + 0.4f, p.y, p.z});
}

void Q33_PlayerController::update() {
    Rigidbody* body = _rigidBody.get();
    Q33_GameManager* gm = _gameManager.get();
    if (!body || !gm) return;
    if (_toLeft || _toRight) {
        if (AudioSource* a = _moveAudio.get(); a && !a->isPlaying()) a->play();
        // With both buttons held, left wins. The smoke shows on the side opposite to the push.
        if (_toLeft) {
            body->addForce({-_speed, 0, 0});
            show(_tiltSmokeR.get(), true);
            show(_tiltSmokeL.get(), false);
        } else {
            body->addForce({_speed, 0, 0});
            show(_tiltSmokeL.get(), true);
            show(_tiltSmokeR.get(), false);
        }
    } else {
        if (AudioSource* a = _moveAudio.get(); a && a->isPlaying()) a->stop();
        show(_tiltSmokeL.get(), false);
        show(_tiltSmokeR.get(), false);
    }
    // Velocity 2 gives -40 degrees at the default tilt of -20; velocity 4 would give -80 and is
    // held at -65.
    const float roll = std::clamp(body->velocity().x * _tilt, -kMaxRoll, kMaxRoll);
    body->setRotation(Quat::euler(0, 0, roll));
    const Vec3 p = transform()->position();
    const Vec3 clamped{std::clamp(p.x, gm->_minBounds.x, gm->_maxBounds.x), std::clamp(p.y, gm->_minBounds.y, gm->_maxBounds.y), p.z};
    if (clamped.x != p.x || clamped.y != p.y) transform()->setPosition(clamped);
    if (_isProtected) {
        _protectionTime -= Time::deltaTime;
        if (_protectionTime <= 0) Protection(false);
    }
}

void Q33_PlayerController::StartIdleAnimation() {
    if (Animation* idle = _idle.get()) idle->play();
}

void Q33_PlayerController::Protection(bool isActive) {
    // Taking a second shield while one is active restarts the 7 s instead of adding to them.
    _protectionTime = kShieldSeconds;
    _isProtected = isActive;
    show(_shield.get(), isActive);
}

Vec3 Q33_PlayerController::launchPoint() const {
    const SpriteRenderer* sr = _spriteRenderer.get();
    return sr ? sr->transform()->position() : transform()->position();
}

void Q33_PlayerController::engineOn(bool on) { show(_engine.get(), on); }

void Q33_PlayerController::showFaultSmoke(bool on) {
    if (ParticleSystem* s = _faultSmoke.get()) {
        if (on && !s->isPlaying()) s->play();
        if (!on) s->stop(true);
    }
}

void Q33_PlayerController::onTriggerEnter(Collider* other) {
    if (!other) return;
    try {
        GameObject* go = other->gameObject();
        if (auto* item = go->getComponent<Q33_SpecialItem>()) takeItem(*item);
        else if (auto* meteor = go->getComponent<Q33_Meteor>()) hitByMeteor(*meteor);
    } catch (const std::exception& e) {
        Log::error(std::string("Bug in PlayerController: ") + e.what());
    }
}

Q33_Meteor* Q33_PlayerController::freezeTarget() const {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm) return nullptr;
    const Vec3 me = transform()->position();
    Q33_Meteor* best = nullptr;
    // Starting at the range makes it the limit: a meteor must be nearer than 500 to become the
    // first candidate.
    float bestDistance = kFreezeSearchRange;
    for (const auto& r : gm->instantiatedMeteors) {
        Q33_Meteor* m = r.get();
        if (!m || m->_isFrozen) continue;
        const Vec3 p = m->transform()->position();
        if (p.y <= me.y) continue;
        const float d = Vec2{p.x - me.x, p.y - me.y}.length();
        if (d < bestDistance || (best && d == bestDistance && m->serial < best->serial)) {
            best = m;
            bestDistance = d;
        }
    }
    return best;
}

void Q33_PlayerController::takeItem(Q33_SpecialItem& item) {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm || item.taken) return;
    item.taken = true;
    gm->numberOfCollectiblesTotal += 1;
    if (item._speciality == Q33::eItemSpeciality::FREEZING) {
        if (!gm->IsLastMeteorDestroyed()) {
            gm->PlayFxBySoundState(eQ33FxSoundStates::FREEZE);
            // Freezing marks the meteor at once, so the second search skips it and finds the next
            // nearest; one item stops two meteors at most.
            for (int search = 0; search < 2; ++search)
                if (Q33_Meteor* m = freezeTarget()) m->Freezing(true);
        }
    } else {
        gm->PlayFxBySoundState(eQ33FxSoundStates::SHIELD);
        Protection(true);
    }
    item.touchedShip();
}

void Q33_PlayerController::hitByMeteor(Q33_Meteor& meteor) {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm || meteor.hitTaken) return;
    // hitShip takes the meteor out of the wave, which the check for the last meteor below depends
    // on. It runs under a shield too, so a shielded hit can also end the wave.
    meteor.hitShip();
    meteor.hitTaken = true;
    if (!_isProtected) {
        _life -= 1;
        gm->numberOfCrashesTotal += 1;
        // The longest streak is saved before the current one is cleared.
        if (gm->currentCleanStreakTime > gm->cleanStreakTimeTotal) gm->cleanStreakTimeTotal = gm->currentCleanStreakTime;
        gm->currentCleanStreakTime = 0;
    }
    if (gm->IsLastMeteorDestroyed()) {
        if (_life <= 0) showFaultSmoke(false);
        else gm->NextWave();
    }
    if (!_isProtected) {
        ParticleSystem* smoke = _faultSmoke.get();
        // Fewer lives give thicker smoke: sizes from 0.1 to 0.4 with two lives left, from 0.4 to
        // 0.5 with one.
        if (_life == 2 || _life == 1) {
            if (smoke) {
                const float size = _life == 2 ? Random::range(0.1f, 0.4f) : Random::range(0.4f, 0.5f);
                smoke->startSizeMin = smoke->startSizeMax = size;
            }
            showFaultSmoke(true);
        } else {
            showFaultSmoke(false);
        }
    }
    if (_life > 0 || gm->_isGameOverRunning) return;
    destroyShip();
}

void Q33_PlayerController::destroyShip() {
    // The caller has already checked the manager, so it is used here without a test.
    Q33_GameManager* gm = _gameManager.get();
    destroyed = true;
    gm->PlayFxBySoundState(eQ33FxSoundStates::PLAYER_EXPLOSION);
    gm->PlayFxBySoundState(eQ33FxSoundStates::GAME_OVER);
    if (_explosion) {
        const Vec3 p = transform()->position();
        if (GameObject* e = _explosion(gm->_container.get())) {
            e->transform()->setPosition({p.x, p.y, 0});
            e->transform()->setRotation(transform()->rotation());
        }
    }
    // The wreck is not shown.
    if (SpriteRenderer* sr = _spriteRenderer.get()) sr->gameObject()->setActive(false);
    engineOn(false);
    showFaultSmoke(false);
    gm->LevelUp(false);
    gm->GameOverScoreModel(Q33_GameManager::kEndDelayAfterCrash);
}

} // namespace Q33_Scripts
