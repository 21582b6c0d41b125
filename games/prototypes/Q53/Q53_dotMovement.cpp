/*
 * Passes the speeds set by the wheels to the dot's 2D body and turns trigger contacts into game
 * events. Both update callbacks write the velocity, but just while the manager's canPlay is set.
 * Contacts are told apart by tag: the path sets the shared inLine flag, and the goal reports the
 * arrival to the manager and stops the dot.
 */
#include "games/prototypes/Q53/Q53_dotMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/prototypes/Q53/Q53_GameManager.h"

using namespace engine;

void Q53_dotMovement::start() {
    if (!_gameManager) _gameManager = Engine::findObjectOfType<Q53_GameManager>();
    rb = gameObject()->getComponent<Rigidbody2D>();
}

// While play is off the body keeps its last velocity, so whoever ends play must also stop the
// body. The factor is 1 for a step of 0.02 s; a wheel speed of 1.5 at 60 frames a second gives
// 1.25 units a second.
void Q53_dotMovement::setVelocity(float dt) {
    Q53_GameManager* gm = _gameManager.get();
    Rigidbody2D* body = rb.get();
    if (!gm || !body || !gm->canPlay) return;
    body->setVelocity(Vec2{horVel, verVel} * (dt * 50));
}

void Q53_dotMovement::update() { setVelocity(Time::deltaTime); }

void Q53_dotMovement::fixedUpdate() {
    setVelocity(Time::fixedDeltaTime);
    if (Q53_GameManager* gm = _gameManager.get(); gm && gm->level > Q53_GameManager::kLastLevel)
        if (auto* sr = gameObject()->getComponent<SpriteRenderer>()) sr->setEnabled(false);
}

// As a trigger the dot passes through colliders; as a solid it is held by them.
void Q53_dotMovement::setTrigger(bool on) {
    if (auto* c = gameObject()->getComponent<CircleCollider2D>()) c->setIsTrigger(on);
}

void Q53_dotMovement::onTriggerEnter2D(Collider2D* other) {
    GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    if (go->compareTag("PathFollower")) {
        if (auto* sr = gameObject()->getComponent<SpriteRenderer>()) sr->color = Color(1, 0, 0, 1);
        setTrigger(true);
        inLine = true;
    } else if (go->compareTag("TriggerZone")) {
        if (Q53_GameManager* gm = _gameManager.get()) {
            gm->Arrived();
            // Cleared after Arrived, so play is off whatever that call left in the flag.
            gm->canPlay = false;
        }
        finalSapmaValue = 0;
        // Needed because setVelocity no longer writes once canPlay is false.
        if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    } else if (go->compareTag("PathStop")) {
        if (Q53_GameManager* gm = _gameManager.get()) gm->canPlay = false;
    } else if (go->compareTag("Square")) {
        setTrigger(false);
    } else if (go->compareTag("Square1")) {
        setTrigger(true);
    }
}

void Q53_dotMovement::onTriggerExit2D(Collider2D* other) {
    GameObject* go = other ? other->gameObject() : nullptr;
    if (go && go->compareTag("PathFollower")) inLine = false;
}
