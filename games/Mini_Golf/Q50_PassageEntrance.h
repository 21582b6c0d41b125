#pragma once
// The entrance of a passage: a ball that reaches it is carried to the paired exit (once).
// It spins endlessly, one clockwise turn a second, from its first frame.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_PassageExit.h"

class Q50_PassageEntrance : public engine::Component {
public:
    engine::Ref<Q50_PassageExit> pairedExit;
    engine::Ref<Q50_Block> block;
    bool passageEntranceAlreadyUsed = false;
    engine::Tween rotateTween;

    void start() override;
    void StopRotating();
};
