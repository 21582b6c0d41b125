/*
 * Turns the runner's contacts into flags on the maze and keeps its picture facing the current or
 * last move. Touching a wall raises playerHitWall and the end of a contact lowers it, while
 * touching the target halts the runner and lets the target settle the win. Moving the runner is
 * left to the maze.
 */
#include "games/Rodada_Dovo/Q27_Player.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/tween/TransformTweens.h"
#include "games/Rodada_Dovo/Q27_Facing.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "games/Rodada_Dovo/Q27_Target.h"

using namespace engine;
using Q27::eQ27Direction;

void Q27_Player::start() {
    if (ParticleSystem* d = dust.get()) d->stop(true);
    if (ParticleSystem* s = stunStars.get()) s->stop(true);
    Q27::clearAnimatorBools(playerAnimator.get());
}

void Q27_Player::update() {
    Animator* anim = playerAnimator.get();
    Q27_MazeGenerator* maze = mg.get();
    if (!anim || !maze) return;
    // The flags are tested in a fixed order, so left wins if several are set, and with none set
    // the last picture stays. The facing also depends on the view's rotation, so it is worked out
    // anew in each update.
    eQ27Direction dir;
    if (left) dir = eQ27Direction::LEFT;
    else if (right) dir = eQ27Direction::RIGHT;
    else if (up) dir = eQ27Direction::UP;
    else if (down) dir = eQ27Direction::DOWN;
    else return;
    Q27::showFacing(anim, anim->transform(), "rabbit", Q27::facingFor(dir, maze->cameraRotation));
}

void Q27_Player::hitWallEffect() {
    // The draw must exceed 75, so 76 to 99 show the stars: 24 hits in 100.
    if (Random::range(0, 100) > kStunDrawAbove) {
        if (ParticleSystem* s = stunStars.get()) {
            s->stop(true);
            s->play();
        }
    }
    if (ParticleSystem* d = dust.get()) {
        d->stop(true);
        d->play();
    }
}

void Q27_Player::onCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->name() == Q27_Target::kObjectName) {
        reachTarget(other);
        return;
    }
    // The dust is not the runner's child, so it has to be put at the wall that was hit.
    if (ParticleSystem* d = dust.get()) d->transform()->setPosition(other->transform()->position());
    if (Q27_MazeGenerator* maze = mg.get()) maze->playerHitWall = true;
}

void Q27_Player::onCollisionExit2D(const Collision2D&) {
    if (Q27_MazeGenerator* maze = mg.get()) maze->playerHitWall = false;
}

// While the win's punch makes the box a trigger, a contact ends here and not in onCollisionExit2D.
void Q27_Player::onTriggerExit2D(Collider2D*) {
    if (Q27_MazeGenerator* maze = mg.get()) maze->playerHitWall = false;
}

void Q27_Player::reachTarget(GameObject* targetObject) {
    // The win is the target's to settle, whichever of the two contacts is heard first.
    if (Q27_Target* t = targetObject->getComponent<Q27_Target>()) t->settleWin();
    if (!punch_.isActive()) {
        if (BoxCollider2D* box = bc.get()) box->setIsTrigger(true);
        // The callback holds a Ref so that it can test whether the collider still exists when the
        // punch ends.
        Ref<BoxCollider2D> box = bc;
        punch_ = tweenPunchScale(transform(), {1.05f, 1.05f, 0}, kPunchSeconds, 1, 1).bindTo(this).onComplete([box] {
            if (BoxCollider2D* b = box.get()) b->setIsTrigger(false);
        });
    }
    if (Q27_MazeGenerator* maze = mg.get()) {
        maze->levelDone = true;
        maze->moving = false;
        maze->clickable = false;
    }
    if (Animator* anim = playerAnimator.get()) anim->setSpeed(0);
}
