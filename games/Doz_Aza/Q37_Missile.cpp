/*
 * Takes a missile from its random set-up to its removal. start() picks speeds, colour and the
 * matching explosion, and the visibility callbacks switch both the collider and the per-frame
 * step. A collision or the flares lead to explode(), which hides the missile but keeps the object
 * until update() sees the effect finished. A missile that hits nothing is removed through
 * lifeRoutine().
 */
#include "games/Doz_Aza/Q37_Missile.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/RenderTweens.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;
using Q37::eQ37FxSoundStates;

void Q37_Missile::awake() {
    cacheObject();
    if (!spriteRenderer) spriteRenderer = getComponent<SpriteRenderer>();
    if (!bc) bc = getComponent<BoxCollider2D>();
}

void Q37_Missile::start() {
    // It collides only once seen.
    stepOn_ = false;
    if (BoxCollider2D* box = bc.get()) box->setIsTrigger(true);
    moveSpeed = Random::range(5.5f, 9.5f);
    rotateSpeed = Random::range(2.0f, 3.6f);
    Q37_MainController* c = mc.get();
    const int colours = c ? static_cast<int>(c->missileColors.size()) : 0;
    colorIndex = Random::range(1, colours);
    // Without a controller, or with fewer than two colours, the draw has no valid range, so the
    // index is checked before the tables are read.
    if (c && colorIndex >= 0 && colorIndex < colours) {
        if (SpriteRenderer* sr = spriteRenderer.get()) sr->color = c->missileColors[static_cast<size_t>(colorIndex)];
        if (colorIndex < static_cast<int>(c->explosionColors.size()) && c->explosionColors[static_cast<size_t>(colorIndex)])
            explosion = c->explosionColors[static_cast<size_t>(colorIndex)](gameObject());
    }
    if (c) {
        const bool counts = (c->taskType == 0 && colorIndex != c->currentPlaneColorIndex) ||
                            (c->taskType == 1 && colorIndex == c->targetColorIndex);
        if (counts) {
            ++c->numberOfMissilesWithTaskColor;
            c->checkTaskLimitReached();
        }
    }
    startRoutine(lifeRoutine());
}

Routine Q37_Missile::lifeRoutine() {
    while (lifeTimes > 0) {
        co_await seconds(1.0);
        --lifeTimes;
    }
    // With no sprite to fade, the missile is removed at once.
    SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) {
        GameObject::destroy(gameObject());
        co_return;
    }
    fadeTween = tweenFade(sr, 0, kFadeSeconds).bindTo(this).onComplete([this] { GameObject::destroy(gameObject()); });
}

void Q37_Missile::update() {
    if (!stepOn_) return;
    ParticleSystem* e = explosion.get();
    if (exploded && (!e || e->isStopped())) {
        // The fade's completion also destroys the object, so it is stopped first.
        fadeTween.kill();
        GameObject::destroy(gameObject());
    }
}

void Q37_Missile::onBecameVisible() {
    stepOn_ = true;
    if (BoxCollider2D* box = bc.get()) box->setIsTrigger(false);
}

void Q37_Missile::onBecameInvisible() {
    stepOn_ = false;
    if (BoxCollider2D* box = bc.get()) box->setIsTrigger(true);
}

void Q37_Missile::onCollisionEnter2D(const Collision2D& collision) {
    Q37_Player* p = planeOf(collision.gameObject());
    // The object outlives its explosion for a while, and a second contact in that time must not
    // cost another life.
    if (exploded) return;
    if (p) {
        Q37_MainController* c = mc.get();
        if (!c || c->taskType != 0) {
            // Outside task type 0, a missile of the target colour fills the indicator instead of
            // costing a life.
            if (c && colorIndex == c->targetColorIndex) c->collectedTargetColor();
            else p->decreaseLife();
        } else if (colorIndex != c->currentPlaneColorIndex) {
            p->decreaseLife();
        }
    }
    // Reached for whatever was hit, and also when the plane takes no damage.
    explode();
}

void Q37_Missile::flaresHit() {
    if (!exploded) explode();
}

void Q37_Missile::explode() {
    if (ParticleSystem* e = explosion.get()) e->play();
    if (Q37_MainController* c = mc.get()) c->playFxBySoundState(eQ37FxSoundStates::MISSILE_EXPLODE, 0.1f);
    exploded = true;
    // Only the picture goes; destroying the object here would cut off the explosion made for it.
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->sprite = nullptr;
    if (TrailRenderer* t = trail.get()) {
        t->emitting = false;
        t->setEnabled(false);
    }
}
