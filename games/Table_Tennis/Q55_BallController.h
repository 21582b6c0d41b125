#pragma once
// The Q55 ball: a physics body whose contacts it sorts (the floor is out of bounds; the
// racket strikes it along the contact normal at the racket's speed; the opponent returns it)
// and reports to the match, with its hit sound at most once per 0.2 s. Its speed is held to
// maxSpeed each physics step, and it is out of bounds whenever it is more than 15 from the
// racket. It also carries the serves: held still, then floating until it is struck.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/Table_Tennis/Q55_Constants.h"

class Q55_MainController;
class Q55_MatchController;
class Q55_OpponentController;

class Q55_BallController : public engine::Component {
public:
    static constexpr float kOutOfReach = 15;  // from the racket
    static constexpr float kSoundGuard = 0.2f;
    static constexpr float kServeHold = 0.3f;
    static constexpr float kOpponentServeDelay = 1;
    static constexpr engine::Vec3 kPlayerServeBall{1, 2, -1.5f};
    static constexpr engine::Vec3 kPlayerServeOpponent{-1, 1.5f, 5.5f};
    static constexpr engine::Vec3 kOpponentServeBall{-1, 2, 6.5f};
    static constexpr engine::Vec3 kOpponentServeOpponent{-1, 2, 6.8f};

    float maxSpeed = 15;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Rigidbody> playerRigidbody;  // the racket's body
    engine::Ref<engine::GameObject> floor;
    engine::Ref<Q55_OpponentController> opponent;
    engine::Ref<Q55_MainController> mainController;
    engine::Ref<Q55_MatchController> matchController;
    engine::Event<const engine::Collision&> onBallCollided;
    engine::Event<> onBallOutOfBounds;
    // The side expected to strike next.
    Q55::SIDE side = Q55::SIDE::PLAYER;
    bool soundPlayed = false;

    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void SetPlayerServing();
    void SetOpponentServing();
    // The opponent's return from p (only when it is the opponent's turn to strike).
    void OpponentHitBall(engine::Vec3 opponentPos);
    // No velocity and no gravity.
    void ResetForces();
    void PlayBallSound();

private:
    // Runs action after sec seconds of game time unless this ball is gone by then.
    void later(float sec, std::function<void()> action);
};
