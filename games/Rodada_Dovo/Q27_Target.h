#pragma once
// The target of Q27 (its object is named "Target"): anything touching it wins the round for
// the runner, unless the round is over already.
#include "engine/core/Component.h"

class Q27_MazeGenerator;

class Q27_Target : public engine::Component {
public:
    static constexpr const char* kObjectName = "Target";

    engine::Ref<Q27_MazeGenerator> mg;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onTriggerEnter2D(engine::Collider2D* other) override;

    // Settles the win once: the round done and won, the result, the tutorial's next step,
    // and the target hidden. Nothing once the round is done (the rival was first, or the
    // runner's own contact settled it already).
    void settleWin();
};
