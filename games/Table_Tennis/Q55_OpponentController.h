#pragma once
// The Q55 opponent: while the ball is in play it runs after the ball within its box (x -3.5..3.5,
// y 1..2.5, z minZ..8) at its own speed, and turns its paddle toward the middle of the table.
// minZ is minZInactive except after a bounce on its half, when it may come forward to
// minZActive (the level row's opponentZMovement). Its paddle, the part the ball meets, is a
// child whose face stands a ball's radius behind the object's origin, so that the opponent
// at the ball's place touches it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "games/Table_Tennis/Q55_Constants.h"

class Q55_BallController;
class Q55_MatchController;

class Q55_OpponentController : public engine::Component {
public:
    float speed = 4;
    float hitDistance = 0.2f;
    float minX = -3.5f;
    float maxX = 3.5f;
    float minY = 1;
    float maxY = 2.5f;
    float minZ = 7;
    float maxZ = 8;
    float minZActive = 4;
    float minZInactive = 7;
    engine::Ref<engine::GameObject> tableTouchCollider;
    engine::Ref<Q55_BallController> ball;
    engine::Ref<Q55_MatchController> matchController;
    engine::Vec3 targetPosition{};
    float ballDistance = 0;  // the largest distance to the ball seen so far
    bool canMove = false;

    void start() override;
    void update() override;
    void lateUpdate() override;

    // Handler of the match's state changes: it moves only while the ball is in play.
    void ControlOpponentBehaviour(Q55::MATCH_STATE state) { canMove = state == Q55::MATCH_STATE::PLAYING; }
    void SetZRangeForOpponent(float minZForLevel) { minZActive = minZForLevel; }
    // Whether a contact's object is the opponent (its own object or a part of it).
    bool isOpponent(const engine::GameObject* o) const;
    void StartFollowingBall() { minZ = minZActive; }
    void StopFollowingBall() { minZ = minZInactive; }

private:
    bool subscribed_ = false;
};
