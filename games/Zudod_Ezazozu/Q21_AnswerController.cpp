/*
 * Carries a numbered box from its drift to its removal. While _canMove is true, update() shifts
 * the transform by hand; Drop() clears the flag and hands the motion to the rigidbody.
 * onTriggerEnter() sorts contacts in order: another box, a boundary, then a wagon. The last two
 * endings set removed_ before passing the box to the manager.
 */
#include "games/Zudod_Ezazozu/Q21_AnswerController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"
#include "games/Zudod_Ezazozu/Q21_WagonController.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using Q21::eQ21FxSoundStates;

namespace Q21_Scripts {

void Q21_AnswerController::start() {
    if (Q21_GameManager* gm = _gameManager.get()) _speed = gm->_answerSpeed;
    if (Text* t = _txtAnswer.get()) t->setText(std::to_string(_value));
}

void Q21_AnswerController::setPicture(SpritePtr sprite, Vec2 drawnSize) {
    if (SpriteRenderer* sr = _spriteRenderer.get()) {
        sr->sprite = std::move(sprite);
        games::scene::setDrawnSize(sr, drawnSize);
    }
}

void Q21_AnswerController::placeAt(Vec3 world) {
    const Vec3 p = transform()->position();
    transform()->setPosition({world.x, world.y, p.z});
}

void Q21_AnswerController::update() {
    if (!_canMove) return;
    // Read again each frame, so a speed change also reaches boxes already drifting.
    if (Q21_GameManager* gm = _gameManager.get()) _speed = gm->_answerSpeed;
    Vec3 p = transform()->position();
    p.x -= Time::deltaTime * _speed;
    transform()->setPosition(p);
}

void Q21_AnswerController::onPointerDown(PointerEventData&) {
    Q21_GameManager* gm = _gameManager.get();
    if (!gm || !gm->isPlaying()) return;
    Drop();
}

void Q21_AnswerController::Drop() {
    if (!_canMove) return;
    _canMove = false;
    if (Rigidbody* body = _body.get()) {
        // Cleared so the fall starts from rest; the wake-up lets a sleeping body take up gravity.
        body->setVelocity({});
        body->setUseGravity(true);
        body->wakeUp();
    }
}

void Q21_AnswerController::onTriggerEnter(Collider* other) {
    Q21_GameManager* gm = _gameManager.get();
    // removed_ keeps a box that touches two things at once from being counted twice.
    if (!other || removed_ || !gm || !gm->isPlaying()) return;
    GameObject* go = other->gameObject();
    if (auto* answer = go->getComponent<Q21_AnswerController>(); answer && answer != this) {
        meetAnswer(*answer);
        return;
    }
    if (other == gm->_leftBoundary.get() || other == gm->_bottomBoundary.get()) {
        leaveScreen(other == gm->_leftBoundary.get());
        return;
    }
    // The collider may belong to a child of the wagon, so parents are searched too.
    if (auto* wagon = go->getComponentInParent<Q21_WagonController>()) enterWagon(*wagon);
}

void Q21_AnswerController::meetAnswer(Q21_AnswerController& other) {
    // A falling box passes others without a push.
    if (!_canMove || !other._canMove) return;
    // Both boxes hear of the meeting; only the one further right (of equal x, the later
    // made) moves, so the pair is pushed apart once.
    const float mine = transform()->position().x, theirs = other.transform()->position().x;
    // With x 2.0 against 1.8, the box at 2.0 moves to 2.5.
    const bool iMove = mine > theirs || (mine == theirs && serial > other.serial);
    if (!iMove) return;
    Vec3 p = transform()->position();
    p.x += kPushDistance;
    transform()->setPosition(p);
}

// Relies on onTriggerEnter() having checked the manager.
void Q21_AnswerController::leaveScreen(bool leftSide) {
    Q21_GameManager* gm = _gameManager.get();
    removed_ = true;
    // A value no wagon needs leaves without penalty.
    if (gm->IsCorrectAnswerOfAnyWagon(_value)) {
        const Vec3 p = transform()->position();
        gm->ShowWarning(leftSide ? Vec3{gm->_minBounds.x + 0.3f, p.y, 0} : Vec3{p.x, gm->_minBounds.y + 0.3f, 0});
        gm->PlayFxBySoundState(eQ21FxSoundStates::WRONG);
        gm->IncDecScore(false);
        gm->numberOfMissedAnswers += 1;
        gm->CheckLevelAfterWrong();
    }
    // Stays last, as nothing here may use the box once it is handed over.
    gm->RemoveAnswer(this);
}

void Q21_AnswerController::enterWagon(Q21_WagonController& wagon) {
    Q21_GameManager* gm = _gameManager.get();
    removed_ = true;
    wagon.AcceptAnswer(_value);
    gm->RemoveAnswer(this);
}

} // namespace Q21_Scripts
