#pragma once
// The fox: it stands on a tile and jumps to a neighbour. A jump first turns the fox to face
// the target (|angle| x 0.25 / 360 s, linear), leaves footprints on the tile it left, then
// hops onto a free tile (the model tilts forward and back while it moves, _jumpDuration s)
// or runs into an obstacle: that move stops once it has run kBumpAfter s, the hit sound
// plays and the fox goes back where it started in a third of the jump duration.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "games/A_Way_To_Home/GridTile.h"

namespace Quorvel_awaytohome {

class FoxBehaviour : public engine::Component {
public:
    QV_CLONABLE(FoxBehaviour)

    static constexpr float kBumpAfter = 0.15f;
    static constexpr const char* kRunningParameter = "Running";

    engine::Event<GridTile*> JumpCompleted;
    engine::Event<GridTile*> ObstacleReached;
    float _jumpDuration = 0.4f;
    engine::Ref<GridTile> CurrentTile;
    engine::Ref<engine::Animator> _animator;
    // The part that tilts during a hop (the fox itself when none).
    engine::Ref<engine::Transform> _model;

    void awake() override;
    void update() override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

    bool Jumping() const { return _jumping; }
    bool Running() const { return _running; }
    void setRunning(bool running);

    // Stands the fox on the tile at once.
    void SetTile(GridTile* tile);
    void ResetRotation();
    void Jump(GridTile* tile);
    // Kills the fox's tweens (the grid finished).
    void Stop();

    // Seconds a turn by angleDegrees takes.
    static float turnDuration(float angleDegrees);

private:
    void StartMove(GridTile* target);
    void PlaceFootsteps(GridTile* tile);
    void Bump();

    bool _jumping = false;
    bool _running = false;
    engine::Ref<GridTile> _previousTile;
    engine::Vec3 _startPosition{};
    engine::Tween _rotateTween, _lookTween, _moveTween;
    bool _bumping = false;
};

} // namespace Quorvel_awaytohome
