// Bodies: falling and resting, forces in every mode, kinematic switches and constraints,
// bouncing with a material, continuous collision of a fast small ball, a swapped mesh, and the
// same run giving the same poses twice.
#include <cmath>

#include "engine/physics3d/PhysicMaterial.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;

namespace {

class Bodies : public qtest::Physics3DFixture {};

TEST_F(Bodies, BoxFallsAsTheStepIntegratesGravityAndRestsOnTheFloor) {
    box("floor", {0, -0.5f, 0}, {20, 1, 20});
    BoxCollider* c = box("crate", {0, 5, 0}, {1, 1, 1});
    Rigidbody* rb = body(c);
    step();  // the first frame places the body; count the steps that follow
    int s0 = fixedSteps();
    float y0 = rb->position().y;
    runSteps(20);
    // Semi-implicit Euler at the fixed step: y(n) = y0 - g dt^2 n (n + 1) / 2.
    int n = fixedSteps() - s0;
    float dt = Time::fixedDeltaTime;
    EXPECT_NEAR(c->transform()->position().y, y0 - 9.81f * dt * dt * n * (n + 1) / 2, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * dt * n, 1e-3f);

    runSteps(150);
    EXPECT_NEAR(c->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb->velocity().length(), 0, 0.05f);
    EXPECT_NEAR(c->transform()->up().y, 1, 1e-3f);
}

TEST_F(Bodies, ForceModesChangeVelocityAsDocumented) {
    Physics::setGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for 10 units on a 2 kg body
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    int i = 0;
    for (const Case& k : cases) {
        Rigidbody* rb = body(sphere("s" + std::to_string(i), {float(i) * 10, 0, 0}, 0.5f));
        rb->setMass(2);
        rb->setAngularDrag(0);
        step();
        rb->addForce({10, 0, 0}, k.mode);
        runSteps(1);
        EXPECT_NEAR(rb->velocity().x, k.expected, 1e-4f) << "mode " << static_cast<int>(k.mode);
        runSteps(1);  // forces last one step; impulses do not repeat
        EXPECT_NEAR(rb->velocity().x, k.expected, 1e-4f) << "mode " << static_cast<int>(k.mode);
        ++i;
    }
}

TEST_F(Bodies, DragGravitySwitchKinematicAndConstraints) {
    Rigidbody* a = body(sphere("a", {0, 10, 0}, 0.5f));
    a->setUseGravity(false);
    a->setDrag(1);
    step();
    a->setVelocity({5, 0, 0});
    runSteps(1);
    EXPECT_NEAR(a->velocity().x, 5 / (1 + 0.02f), 1e-4f);
    EXPECT_NEAR(a->velocity().y, 0, 1e-6f);

    // Becoming kinematic drops the velocity; the body then follows its transform.
    a->setIsKinematic(true);
    EXPECT_EQ(a->velocity(), Vec3{});
    a->transform()->setPosition({3, 10, 0});
    runSteps(1);
    EXPECT_NEAR(a->position().x, 3, 1e-5f);
    // Dynamic again, from where the transform put it.
    a->setIsKinematic(false);
    a->setUseGravity(true);
    runSteps(5);
    EXPECT_NEAR(a->transform()->position().x, 3, 1e-4f);
    EXPECT_LT(a->transform()->position().y, 10);

    // Frozen axes do not move, whatever pushes them.
    Rigidbody* b = body(sphere("b", {0, 20, 0}, 0.5f));
    b->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    step();
    b->setVelocity({1, 3, 0});
    b->addTorque({0, 0, 5}, ForceMode::VelocityChange);
    runSteps(10);
    EXPECT_NEAR(b->transform()->position().y, 20, 1e-5f);
    EXPECT_GT(b->transform()->position().x, 0.1f);
    EXPECT_EQ(b->angularVelocity(), Vec3{});
}

TEST_F(Bodies, KinematicMovePositionPushesAndReportsItsVelocity) {
    Physics::setGravity({0, 0, 0});
    Rigidbody* pusher = body(box("pusher", {0, 0, 0}, {1, 1, 1}), true);
    Rigidbody* ball = body(sphere("ball", {1.2f, 0, 0}, 0.25f));
    step();
    Vec3 p = pusher->position();
    for (int i = 0; i < 10; ++i) {
        p.x += 0.1f;
        pusher->movePosition(p);
        runSteps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pusher->velocity().x, 0.1f / 0.02f, 1e-3f);
    EXPECT_GT(ball->transform()->position().x, 1.2f + 0.2f);  // pushed along
}

TEST_F(Bodies, KinematicBodySetByItsTransformTeleportsWithoutStrikingWhatItLandsOn) {
    // One jump of 0.5 in one step onto a still ball, once by the transform and once as a
    // physics move: the move strikes the ball at its own speed (25 units per second), the
    // teleport only pushes it out of the overlap.
    auto run = [&](bool physicsMove, float& ballSpeed, float& moverSpeed) {
        Engine::reset();
        Physics::setGravity({0, 0, 0});
        Rigidbody* mover = body(box("mover", {0, 0, 0}, {1, 1, 1}), true);
        Rigidbody* ball = body(sphere("ball", {1.2f, 0, 0}, 0.25f));
        runSteps(2);
        if (physicsMove) mover->movePosition({0.5f, 0, 0});
        else mover->transform()->setPosition({0.5f, 0, 0});
        runSteps(1);
        moverSpeed = mover->velocity().length();
        ballSpeed = ball->velocity().length();
    };
    float struck = 0, moved = 0, pushed = 0, teleported = 0;
    run(true, struck, moved);
    run(false, pushed, teleported);
    EXPECT_NEAR(moved, 25.0f, 1e-2f);
    EXPECT_GT(struck, 20.0f);
    EXPECT_EQ(teleported, 0.0f);
    EXPECT_LT(pushed, 3.0f);
}

TEST_F(Bodies, BallBouncesToTheHeightItsBouncinessGives) {
    auto bouncy = std::make_shared<PhysicMaterial>(0.2f, 0.8f);
    BoxCollider* table = box("table", {0, -0.05f, 0}, {4, 0.1f, 4});
    table->setSharedMaterial(bouncy);
    SphereCollider* ball = sphere("ball", {0, 1.02f, 0}, 0.02f);
    ball->setSharedMaterial(bouncy);
    Rigidbody* rb = body(ball);
    rb->setMass(0.0027f);
    rb->setAngularDrag(0);
    rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);  // small and fast
    // Highest point after the first bounce.
    float peak = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        runSteps(1);
        float y = ball->transform()->position().y;
        if (rb->velocity().y > 0) bounced = true;
        if (bounced) {
            if (y < peak) break;
            peak = y;
        }
    }
    // Drop of 1 from the table top, bounciness 0.8 on both: up again to about 0.8^2.
    float expected = 0.02f + 0.8f * 0.8f * 1.0f;
    EXPECT_NEAR(peak, expected, 0.04f);
}

TEST_F(Bodies, ContinuousCollisionStopsAFastSmallBallAtAThinRacket) {
    Physics::setGravity({0, 0, 0});
    auto run = [&](CollisionDetectionMode mode, float& xAfter) {
        Engine::reset();
        Physics::setGravity({0, 0, 0});
        body(box("racket", {0, 0, 0}, {0.01f, 0.3f, 0.3f}), true);
        SphereCollider* ball = sphere("ball", {-1, 0, 0}, 0.02f);
        Rigidbody* rb = body(ball);
        rb->setMass(0.0027f);
        rb->setCollisionDetectionMode(mode);
        step();
        rb->setVelocity({40, 0, 0});  // 0.8 per step: past the racket in one step
        runSteps(6);
        xAfter = ball->transform()->position().x;
    };
    float discrete = 0, continuous = 0;
    run(CollisionDetectionMode::Discrete, discrete);
    run(CollisionDetectionMode::Continuous, continuous);
    EXPECT_GT(discrete, 1.0f);      // without the sweep it passes straight through
    EXPECT_LT(continuous, 0.0f);    // with it, it stays on its own side
}

TEST_F(Bodies, ConvexMeshSwappedAtRunTimeChangesTheShape) {
    box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* floe = object("floe", {0, 1, 0});
    auto* mc = floe->addComponent<MeshCollider>();
    mc->setConvex(true);
    mc->setSharedMesh(Mesh::box({2, 0.5f, 2}));
    body(mc);
    runSteps(100);
    EXPECT_NEAR(floe->transform()->position().y, 0.25f, 0.03f);
    mc->setSharedMesh(Mesh::box({2, 1.5f, 2}));
    runSteps(100);
    EXPECT_NEAR(floe->transform()->position().y, 0.75f, 0.03f);
    EXPECT_NEAR(mc->bounds().size().y, 1.5f, 1e-3f);
}

TEST_F(Bodies, TheSameRunGivesTheSamePosesTwice) {
    auto run = [&] {
        Engine::reset();
        box("floor", {0, -0.5f, 0}, {20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            Collider* c = i % 2 ? static_cast<Collider*>(box("b" + std::to_string(i), {i * 0.3f - 1.5f, 1 + i * 0.8f, 0.1f * i}, {0.5f, 0.5f, 0.5f}))
                                : sphere("s" + std::to_string(i), {i * 0.3f - 1.5f, 1 + i * 0.8f, -0.1f * i}, 0.3f);
            bodies.push_back(body(c));
        }
        step();
        bodies[3]->addForce({2, 0, 1}, ForceMode::Impulse);
        runSteps(120);
        std::vector<Vec3> out;
        for (auto* b : bodies) out.push_back(b->transform()->position());
        return out;
    };
    auto first = run();
    auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(Bodies, StepsFollowTheFixedClockAndStopAtTimeScaleZero) {
    Rigidbody* rb = body(sphere("s", {0, 100, 0}, 0.5f));
    step();
    float y = rb->transform()->position().y;
    Time::timeScale = 0;
    step(30);
    EXPECT_EQ(rb->transform()->position().y, y);
    Time::timeScale = 1;
    int s0 = fixedSteps();
    step(60);  // one second of frames: fifty fixed steps
    EXPECT_EQ(fixedSteps() - s0, 50);
}

}  // namespace
