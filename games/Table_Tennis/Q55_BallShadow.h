#pragma once
// The ball's shadow dot, on the table top or the floor under the ball (smaller as the ball
// rises), and the ball drawn behind the table while it is below the table top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

class Q55_BallShadow : public engine::Component {
public:
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::MeshRenderer> ballRenderer;
    engine::Ref<engine::MeshRenderer> shadowRenderer;  // on this object
    engine::Vec2 tableHalfSize{3.5f, 7};
    float tableTopY = 0;
    float floorY = -3;
    int ballOrderAbove = 0;  // the ball's sorting order over the table, and below it
    int ballOrderBelow = -20;
    int shadowOrderTable = -8;
    int shadowOrderFloor = -24;

    void lateUpdate() override;
};
