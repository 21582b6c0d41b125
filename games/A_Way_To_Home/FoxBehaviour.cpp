/*
 * Moves the fox one tile per Jump call through a chain of tweens: turn, footprints, then a hop or
 * a run into an obstacle. The chain ends by raising JumpCompleted or ObstacleReached, and the
 * listener decides what happens next. _jumping blocks a second jump until then, while _bumping
 * tells update to watch the move and cut it short.
 */
#include "games/A_Way_To_Home/FoxBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIBehaviour.h"
#include "games/A_Way_To_Home/AudioController.h"
#include "games/A_Way_To_Home/GameManager.h"

namespace Quorvel_awaytohome {

using namespace engine;

void FoxBehaviour::awake() {
    if (!_animator) _animator = gameObject()->getComponentInChildren<Animator>(true);
    if (!_animator) Log::error("No animator found in any children in FoxBehaviour");
}

void FoxBehaviour::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    // Points a cloned fox at its own animator and model rather than at those of the object it was
    // copied from.
    remapRef(_animator, remap);
    remapRef(_model, remap);
}

void FoxBehaviour::onDestroy() { Stop(); }

void FoxBehaviour::setRunning(bool running) {
    _running = running;
    if (Animator* a = _animator.get()) a->setBool(kRunningParameter, running);
}

// A quarter turn of 90 degrees takes 0.0625 s, and a half turn takes 0.125 s.
float FoxBehaviour::turnDuration(float angleDegrees) { return std::fabs(angleDegrees) * 0.25f / 360.0f; }

void FoxBehaviour::SetTile(GridTile* tile) {
    // A null tile clears CurrentTile and leaves the fox standing where it is.
    CurrentTile = tile;
    if (tile) transform()->setPosition(tile->transform()->position());
}

void FoxBehaviour::ResetRotation() {
    transform()->setLocalRotation(Quat{});
    if (Transform* m = _model.get()) m->setLocalRotation(Quat{});
}

void FoxBehaviour::Stop() {
    _rotateTween.kill();
    _lookTween.kill();
    _moveTween.kill();
    _bumping = false;
}

void FoxBehaviour::Jump(GridTile* tile) {
    if (_jumping || !tile) return;
    _jumping = true;
    _previousTile = CurrentTile;
    // CurrentTile names the target before the fox gets there. Bump relies on this to find out
    // which obstacle was hit.
    CurrentTile = tile;
    Vec3 dir = tile->transform()->position() - transform()->position();
    // Dropping the height difference keeps the turn level, so the fox does not pitch toward a
    // higher or lower tile.
    dir.y = 0;
    // Normalizing a near-zero direction has no useful result, so a target at the fox's own spot
    // keeps the present rotation.
    const Quat target = dir.length() > 1e-5f ? Quat::lookRotation(dir.normalized(), {0, 1, 0}) : transform()->rotation();
    const float duration = turnDuration(Quat::angle(transform()->rotation(), target));
    Ref<FoxBehaviour> self(this);
    Ref<GridTile> to(tile);
    _rotateTween = tweenRotateQuaternion(transform(), target, duration).setEase(Ease::Linear).bindTo(this).onComplete([self, to] {
        self.with([&](FoxBehaviour& fox) {
            fox.PlaceFootsteps(fox._previousTile.get());
            if (GridTile* t = to.get()) fox.StartMove(t);
            else fox._jumping = false;
        });
    });
}

void FoxBehaviour::PlaceFootsteps(GridTile* tile) {
    if (!tile) return;
    // Prints are made once per tile and kept in _footsteps; a later visit only turns them to the
    // new heading.
    GameObject* steps = tile->_footsteps.get();
    if (!steps) {
        TemplateData* templates = GameManager::Templates();
        GameObject* templ = templates ? templates->Footsteps.get() : nullptr;
        if (!templ) return;
        // Sharing the tile's parent lets the tile's local scale be copied as it is and still give
        // the same size.
        Transform* parent = tile->transform()->parent();
        steps = GameObject::instantiate(*templ, parent ? parent->gameObject() : tile->gameObject());
        steps->setActive(true);
        steps->transform()->setPosition(tile->transform()->position());
        steps->transform()->setLocalScale(tile->transform()->localScale());
        tile->_footsteps = steps;
    }
    steps->transform()->setRotation(transform()->rotation());
}

void FoxBehaviour::StartMove(GridTile* target) {
    const Vec3 to = target->transform()->position();
    Ref<FoxBehaviour> self(this);
    Ref<GridTile> tile(target);
    // Remembered before the move starts, because Bump sends the fox back to this point.
    _startPosition = transform()->position();
    if (!target->HasObstacle()) {
        Transform* model = _model ? _model.get() : transform();
        const float half = _jumpDuration / 2;
        Ref<Transform> m(model);
        _lookTween = tweenLocalRotate(model, {-5, 0, 0}, half).setEase(Ease::Linear).bindTo(this).onComplete([self, m, half] {
            self.with([&](FoxBehaviour& fox) {
                if (Transform* t = m.get()) fox._lookTween = tweenLocalRotate(t, {0, 0, 0}, half).setEase(Ease::Linear).bindTo(&fox);
            });
        });
        _moveTween = tweenMove(transform(), to, _jumpDuration).setEase(Ease::Linear).bindTo(this).onComplete([self, tile] {
            self.with([&](FoxBehaviour& fox) {
                // The flag must drop before the event is raised: the grid's handler calls Jump for
                // the next tile straight away, and Jump returns at once while _jumping is set.
                fox._jumping = false;
                AudioController::PlaySound(SoundType::TileReached);
                fox.JumpCompleted.raise(tile.get());
            });
        });
        return;
    }
    // This move has no completion handler, since update cuts it short. With the default 0.4 s
    // jump, 0.15 s of linear motion is 37.5% of the way to the obstacle.
    _moveTween = tweenMove(transform(), to, _jumpDuration).setEase(Ease::Linear).bindTo(this);
    _bumping = true;
}

void FoxBehaviour::update() {
    if (_bumping && _moveTween && _moveTween.elapsed() >= kBumpAfter) Bump();
}

void FoxBehaviour::Bump() {
    // Cleared first because the way back reuses _moveTween; otherwise update would see that tween
    // pass kBumpAfter and bump again.
    _bumping = false;
    _moveTween.kill();
    GridTile* tile = CurrentTile.get();
    const ObstacleType type = tile ? tile->obstacleType() : ObstacleType::Tree;
    AudioController::PlaySound(type == ObstacleType::Water  ? SoundType::WaterHit
                               : type == ObstacleType::Rock ? SoundType::RockHit
                                                            : SoundType::TreeHit);
    Ref<FoxBehaviour> self(this);
    Ref<GridTile> hit(tile);
    // With the default jump duration the way back takes about 0.13 s. Only after it ends do
    // listeners hear of the obstacle.
    _moveTween = tweenMove(transform(), _startPosition, _jumpDuration / 3).setEase(Ease::Linear).bindTo(this).onComplete([self, hit] {
        self.with([&](FoxBehaviour& fox) {
            fox._jumping = false;
            fox.ObstacleReached.raise(hit.get());
        });
    });
}

} // namespace Quorvel_awaytohome
