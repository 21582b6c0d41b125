// Bodies on the fixed step: falling by the step's integration, resting on a floor, kinds
// switched at run time, moves, constraints, per-scene gravity, time scale 0, determinism.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics2d/Physics2DTestSupport.h"

using namespace engine;

namespace {

class Bodies : public qtest::Physics2DFixture {};

TEST_F(Bodies, FallsByTheStepAndRestsOnAStaticFloor) {
    box("Floor", {0, 0}, {10, 1});  // top at y = 0.5
    auto* crate = box("Crate", {0, 5}, {1, 1});
    Rigidbody2D* rb = body(crate);
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));

    // Free fall: semi-implicit Euler at 0.02 s, y = y0 + g h^2 n (n + 1) / 2 after n steps.
    step(30);
    int n = stepCount();
    ASSERT_EQ(n, 25);  // half a second of 1/60 s frames holds 25 fixed steps
    float h = Time::fixedDeltaTime;
    float expected = 5.0f - 9.81f * h * h * n * (n + 1) / 2.0f;
    EXPECT_NEAR(crate->transform()->position().y, expected, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * h * n, 1e-3f);

    // At rest on the floor: half its height above the floor's top (Box2D keeps a skin of a
    // few millimetres), no speed left.
    step(180);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.01f);
    EXPECT_NEAR(crate->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(Bodies, TimeScaleZeroStopsTheStepsAndSlowFramesRunSeveral) {
    auto* c = ball("Ball", {0, 0}, 0.5f);
    body(c);
    step(3);
    float y = c->transform()->position().y;
    Time::timeScale = 0;
    step(30);
    EXPECT_EQ(c->transform()->position().y, y);
    Time::timeScale = 1;
    int before = stepCount();
    // A slow frame of 0.1 s runs five steps.
    Engine::step(0.1f);
    EXPECT_EQ(stepCount() - before, 5);
    EXPECT_LT(c->transform()->position().y, y);
}

TEST_F(Bodies, SwitchingKindKeepsVelocityAndGravityScaleApplies) {
    auto* c = box("Mover", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(c);
    rb->setGravityScale(0);
    rb->setVelocity({3, 0});
    step(6);
    rb->setBodyType(RigidbodyType2D::Kinematic);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vec2(3, 0));
    float x = c->transform()->position().x;
    steps(10);
    EXPECT_NEAR(c->transform()->position().x - x, 3 * 10 * Time::fixedDeltaTime, 1e-4f);
    rb->setIsKinematic(false);
    EXPECT_EQ(rb->velocity(), Vec2(3, 0));
    // Gravity scale 2 doubles the fall.
    rb->setVelocity({0, 0});
    rb->setGravityScale(2);
    steps(1);
    EXPECT_NEAR(rb->velocity().y, -2 * 9.81f * Time::fixedDeltaTime, 1e-4f);
}

TEST_F(Bodies, MovePositionArrivesInOneStepAndConstraintsHold) {
    auto* k = box("Kinematic", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(k, RigidbodyType2D::Kinematic);
    rb->movePosition({2, 1});
    rb->moveRotation(90);
    steps(1);
    EXPECT_NEAR(k->transform()->position().x, 2, 1e-4f);
    EXPECT_NEAR(k->transform()->position().y, 1, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);
    EXPECT_NEAR(k->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));  // the move does not leave a speed behind
    steps(3);
    EXPECT_NEAR(k->transform()->position().x, 2, 1e-4f);

    // Frozen x: a falling body hit from the side keeps its x; frozen rotation keeps 0 degrees.
    auto* f = box("Frozen", {10, 0}, {1, 1});
    Rigidbody2D* frb = body(f);
    frb->setConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    frb->addForce({500, 0}, ForceMode2D::Impulse);
    frb->addTorque(50, ForceMode2D::Impulse);
    steps(10);
    EXPECT_NEAR(f->transform()->position().x, 10, 1e-5f);
    EXPECT_LT(f->transform()->position().y, 0);
    EXPECT_NEAR(frb->rotation(), 0, 1e-5f);
}

TEST_F(Bodies, TransformMovesTeleportAndChildCollidersMoveWithTheirBody) {
    auto* parent = object("Parent", {0, 0});
    Rigidbody2D* rb = parent->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    auto* child = object("Child", {2, 0}, parent);
    auto* c = child->addComponent<CircleCollider2D>();
    steps(1);
    EXPECT_EQ(c->attachedRigidbody(), rb);
    // Setting the transform moves the body (a tween does the same).
    parent->transform()->setPosition({5, 5, 0});
    steps(1);
    EXPECT_NEAR(rb->position().x, 5, 1e-5f);
    EXPECT_TRUE(c->overlapPoint({7, 5}));
    EXPECT_FALSE(c->overlapPoint({2, 0}));
    // The child moved against its body: its shape follows.
    child->transform()->setLocalPosition({-2, 0, 0});
    EXPECT_TRUE(c->overlapPoint({3, 5}));
    // A collider whose body goes becomes static, and moves with its transform.
    GameObject::destroy(rb);
    step();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    EXPECT_TRUE(c->isAttached());
    EXPECT_TRUE(c->overlapPoint({3, 5}));

    // A crate picked up (its object put under a body) moves with that body from then on.
    auto* holder = object("Holder", {0, -5});
    Rigidbody2D* hrb = holder->addComponent<Rigidbody2D>();
    hrb->setBodyType(RigidbodyType2D::Kinematic);
    auto* crate = object("Crate", {3, -5});
    auto* inner = object("Inner", {3, -5}, crate)->addComponent<BoxCollider2D>();
    steps(1);
    EXPECT_EQ(inner->attachedRigidbody(), nullptr);
    crate->setParent(holder);
    steps(1);
    EXPECT_EQ(inner->attachedRigidbody(), hrb);
    hrb->setVelocity({0, 2});
    steps(5);
    EXPECT_NEAR(inner->transform()->position().y, -5 + 2 * 5 * Time::fixedDeltaTime, 1e-4f);
    EXPECT_TRUE(inner->overlapPoint({3, inner->transform()->position().y}));
}

TEST_F(Bodies, GravityBelongsToTheSceneItWasSetIn) {
    Scene* a = SceneManager::createScene("A");
    Scene* b = SceneManager::createScene("B");
    SceneManager::setActiveScene(a);
    Physics2D::setGravity({0, -20});
    auto* ca = ball("InA", {0, 0}, 0.5f);
    Rigidbody2D* ra = body(ca);
    SceneManager::setActiveScene(b);
    EXPECT_EQ(Physics2D::gravity(), Physics2D::kDefaultGravity);
    auto* cb = ball("InB", {0, 0}, 0.5f);
    Rigidbody2D* rbb = body(cb);
    EXPECT_EQ(ca->gameObject()->scene(), a);
    steps(1);
    EXPECT_NEAR(ra->velocity().y, -20 * Time::fixedDeltaTime, 1e-5f);
    EXPECT_NEAR(rbb->velocity().y, -9.81f * Time::fixedDeltaTime, 1e-5f);
    EXPECT_EQ(Physics2D::physicsScene(a)->gravity(), Vec2(0, -20));
    // The world goes with its scene; a new scene starts from the default.
    SceneManager::unloadSceneAsync(a);
    step(3);
    Scene* again = SceneManager::createScene("A");
    EXPECT_EQ(Physics2D::physicsScene(again)->gravity(), Physics2D::kDefaultGravity);
}

TEST_F(Bodies, EdgePointsChangeAtRunTime) {
    auto* ground = object("Ground", {0, 0});
    auto* edge = ground->addComponent<EdgeCollider2D>();
    edge->setPoints({{-5, 0}, {0, -0.5f}, {5, 0}});
    auto* c = ball("Ball", {0, 2}, 0.5f);
    body(c);
    steps(100);
    EXPECT_NEAR(c->transform()->position().y, 0.0f, 0.05f);  // in the dip, on the edge
    edge->setPoints({{-5, -3}, {5, -3}});
    steps(60);
    EXPECT_NEAR(c->transform()->position().y, -2.5f, 0.05f);
    EXPECT_EQ(edge->edgeCount(), 1);
}

TEST_F(Bodies, TemplateCopiesGetBodiesAndCollidersOfTheirOwn) {
    auto* templ = object("Rock", {0, 0});
    templ->setActive(false);
    auto* rb = templ->addComponent<Rigidbody2D>();
    rb->setGravityScale(0.5f);
    rb->setConstraints(RigidbodyConstraints2D::FreezeRotation);
    templ->addComponent<CircleCollider2D>()->setRadius(0.25f);
    EXPECT_FALSE(templ->getComponent<Collider2D>()->isAttached());  // inactive: not in the world
    GameObject* a = GameObject::instantiate(*templ, Vec3{-1, 0, 0}, Quat{}, nullptr);
    GameObject* b = GameObject::instantiate(*templ, Vec3{1, 0, 0}, Quat{}, nullptr);
    a->setActive(true);
    b->setActive(true);
    steps(1);
    for (GameObject* g : {a, b}) {
        auto* c = g->getComponent<CircleCollider2D>();
        EXPECT_TRUE(c->isAttached());
        EXPECT_EQ(c->attachedRigidbody(), g->getComponent<Rigidbody2D>());
        EXPECT_EQ(c->radius(), 0.25f);
        EXPECT_NEAR(g->getComponent<Rigidbody2D>()->velocity().y, -0.5f * 9.81f * Time::fixedDeltaTime, 1e-5f);
        EXPECT_TRUE(g->getComponent<Rigidbody2D>()->freezeRotation());
    }
    EXPECT_NE(a->getComponent<Collider2D>()->id(), b->getComponent<Collider2D>()->id());
    EXPECT_EQ(Physics2D::overlapPoint({1, b->transform()->position().y}), b->getComponent<Collider2D>());
}

// One scripted run: boxes and balls on a slope, a kinematic paddle moved by velocity.
std::vector<Vec3> scriptedRun(qtest::Physics2DFixture&, const std::function<void(int)>& step) {
    auto* floor = GameObject::create("Floor");
    floor->transform()->setLocalEulerAngles({0, 0, -10});
    floor->addComponent<BoxCollider2D>()->setSize({20, 1});
    std::vector<GameObject*> things;
    for (int i = 0; i < 12; ++i) {
        auto* go = GameObject::create("Thing" + std::to_string(i));
        go->transform()->setPosition({-4.0f + i * 0.7f, 2.0f + (i % 3) * 1.1f, 0});
        if (i % 2) go->addComponent<CircleCollider2D>()->setRadius(0.3f);
        else go->addComponent<BoxCollider2D>()->setSize({0.6f, 0.6f});
        go->addComponent<Rigidbody2D>();
        things.push_back(go);
    }
    auto* paddle = GameObject::create("Paddle");
    paddle->transform()->setPosition({-6, 1, 0});
    paddle->addComponent<BoxCollider2D>()->setSize({0.5f, 2});
    auto* prb = paddle->addComponent<Rigidbody2D>();
    prb->setBodyType(RigidbodyType2D::Kinematic);
    prb->setVelocity({2, 0});
    step(240);
    std::vector<Vec3> out;
    for (auto* go : things) {
        out.push_back(go->transform()->position());
        out.push_back(go->transform()->eulerAngles());
    }
    return out;
}

TEST_F(Bodies, TheSameRunGivesTheSamePositions) {
    auto first = scriptedRun(*this, [this](int n) { step(n); });
    rt.reset();
    rt = std::make_unique<HeadlessRuntime>(options());
    auto second = scriptedRun(*this, [this](int n) { step(n); });
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
    // Something happened: the things slid down the slope.
    EXPECT_NE(first[0].y, 2.0f);
}

} // namespace
