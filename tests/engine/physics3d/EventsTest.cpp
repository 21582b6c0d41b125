// Trigger and collision callbacks: enter, stay and exit on both sides, kinematic bodies moved
// by tweens, triggers without bodies moved by their transforms against static boxes made and
// destroyed at run time, handlers that disable or destroy what they touch, layer switches.
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Ease.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;

namespace {

class Events : public qtest::Physics3DFixture {};

using Log = std::vector<std::string>;

TEST_F(Events, KinematicBodyMovedByATweenEntersStaysAndExitsAStaticTriggerOnce) {
    BoxCollider* zone = box("zone", {0, 0, 0}, {1, 1, 1}, /*trigger*/ true);
    auto* zoneLog = recorder(zone);
    BoxCollider* cart = box("cart", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    body(cart, /*kinematic*/ true);
    auto* cartLog = recorder(cart);
    tweenMoveX(cart->transform(), 5, 2).setEase(Ease::Linear);
    advance(2.5);
    EXPECT_EQ(cartLog->changes(), (Log{"TriggerEnter zone", "TriggerExit zone"}));
    EXPECT_EQ(zoneLog->changes(), (Log{"TriggerEnter cart", "TriggerExit cart"}));
    // 1.5 units of overlap at 5 units per second: about 15 steps inside.
    EXPECT_GE(cartLog->count("TriggerStay zone"), 12);
    EXPECT_LE(cartLog->count("TriggerStay zone"), 16);
    EXPECT_EQ(cartLog->count("TriggerStay zone"), zoneLog->count("TriggerStay cart"));
}

TEST_F(Events, ABodyDestroyedInItsEnterCallbackRaisesNothingLater) {
    // Two triggers side by side (apart: triggers meet each other too); the ball falls into both.
    BoxCollider* zone = box("zone", {0, 0, 0}, {0.8f, 1, 1}, true);
    auto* zoneLog = recorder(zone);
    BoxCollider* other = box("other", {0.65f, 0, 0}, {0.4f, 1, 1}, true);
    auto* otherLog = recorder(other);
    SphereCollider* ball = sphere("ball", {0.3f, 3, 0}, 0.25f);
    body(ball);
    auto* ballLog = recorder(ball);
    Ref<Collider> ballRef(ball);
    int enters = 0;
    ballLog->onEnterTrigger = [&](Collider*) {
        ++enters;
        GameObject::destroy(ball->gameObject());
    };
    advance(2);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(ballRef);
    // The zone hears of the pair the ball's handler ended; nothing follows for either.
    EXPECT_EQ(zoneLog->log, (Log{"TriggerEnter ball"}));
    EXPECT_EQ(otherLog->log, (Log{}));
}

TEST_F(Events, CollisionEnterGivesContactsThatMatchTheGeometry) {
    BoxCollider* floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorLog = recorder(floor);
    SphereCollider* ball = sphere("ball", {2, 1, 1}, 0.5f);
    body(ball);
    auto* ballLog = recorder(ball);
    advance(1.5);
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& c = ballLog->collisions[0];
    EXPECT_EQ(c.collider.get(), floor);
    EXPECT_FALSE(c.rigidbody);  // the floor has no body
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.getContact(0).point.x, 2, 0.02f);
    EXPECT_NEAR(c.getContact(0).point.y, 0, 0.02f);
    EXPECT_NEAR(c.getContact(0).point.z, 1, 0.02f);
    EXPECT_NEAR(c.getContact(0).normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_GT(c.relativeVelocity.y, 2);                // the floor rushing up at the ball
    ASSERT_EQ(floorLog->collisions.size(), 1u);
    EXPECT_EQ(floorLog->collisions[0].rigidbody.get(), ball->attachedRigidbody());
    EXPECT_NEAR(floorLog->collisions[0].getContact(0).normal.y, -1, 1e-3f);
    EXPECT_GT(ballLog->count("CollisionStay floor"), 10);  // resting
    EXPECT_EQ(ballLog->count("CollisionExit floor"), 0);
}

TEST_F(Events, ATriggerWithoutABodyMovedByItsTransformMeetsStaticBoxesMadeAndDestroyedAtRunTime) {
    BoxCollider* reach = box("reach", {0, 0, 0}, {1, 1, 1}, true);
    auto* reachLog = recorder(reach);
    BoxCollider* houseA = box("houseA", {3, 0, 0}, {1, 1, 1});
    auto* houseLog = recorder(houseA);
    runSteps(2);
    EXPECT_TRUE(reachLog->log.empty());
    reach->transform()->setPosition({2.6f, 0, 0});
    runSteps(2);
    reach->transform()->setPosition({6, 0, 0});
    runSteps(1);
    EXPECT_EQ(reachLog->changes(), (Log{"TriggerEnter houseA", "TriggerExit houseA"}));
    EXPECT_EQ(houseLog->changes(), (Log{"TriggerEnter reach", "TriggerExit reach"}));

    // A house made where the reach stands, then destroyed under it.
    reachLog->log.clear();
    BoxCollider* houseB = box("houseB", {6.5f, 0, 0}, {1, 1, 1});
    runSteps(2);
    GameObject::destroy(houseB->gameObject());
    runSteps(2);
    EXPECT_EQ(reachLog->changes(), (Log{"TriggerEnter houseB"}));  // destroyed: no exit
    // Two solid boxes without bodies never meet.
    BoxCollider* houseC = box("houseC", {3.2f, 0, 0}, {1, 1, 1});
    runSteps(2);
    EXPECT_EQ(houseLog->count("CollisionEnter houseC"), 0);
    (void)houseC;
}

TEST_F(Events, AFastBallCaughtByContinuousCollisionReportsEachBounce) {
    // Fast enough that the sweep stops it short of the table: it bounces in the step without
    // ever lying within the contact offset at a step's start, and must still be heard of.
    BoxCollider* table = box("table", {0, -0.05f, 0}, {6, 0.1f, 6});
    table->setSharedMaterial(std::make_shared<PhysicMaterial>(0.2f, 0.8f));
    SphereCollider* ball = sphere("ball", {0, 1.5f, 0}, 0.15f);
    ball->setSharedMaterial(std::make_shared<PhysicMaterial>(0.2f, 0.8f));
    Rigidbody* rb = body(ball);
    rb->setMass(0.1f);
    rb->setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    auto* rec = recorder(ball);
    auto* tableRec = recorder(table);
    step();
    rb->setVelocity({2, -12, 0});
    runSteps(20);
    EXPECT_GT(rb->velocity().y, 0);  // bounced
    EXPECT_EQ(rec->changes(), (Log{"CollisionEnter table", "CollisionExit table"}));
    EXPECT_EQ(tableRec->changes(), (Log{"CollisionEnter ball", "CollisionExit ball"}));
    ASSERT_EQ(rec->collisions.size(), 1u);
    ASSERT_GE(rec->collisions[0].contactCount(), 1);
    const ContactPoint& c = rec->collisions[0].getContact(0);
    EXPECT_NEAR(c.point.y, 0, 0.03f);  // on the table's surface
    EXPECT_NEAR(c.normal.y, 1, 1e-3f);  // from the table towards the ball
}

TEST_F(Events, ABodyStruckBeforeTheSurfacesMeetReportsTheStroke) {
    // A kinematic paddle (a disc, its hull) pushed slowly into a still ball: the solver sends
    // the ball off while a gap is still left, faster than the paddle follows, so they never
    // lie within the contact offset at a step's start; the stroke is still heard of, once,
    // whatever the gap the paddle starts from.
    Physics::setGravity({0, 0, 0});
    int heard = 0;
    for (int start = 0; start < 12; ++start) {
        Engine::reset();
        Physics::setGravity({0, 0, 0});
        GameObject* disc = object("paddle", {0, 0, -0.5f - 0.005f * static_cast<float>(start)});
        auto* mc = disc->addComponent<MeshCollider>();
        mc->setConvex(true);
        mc->setSharedMesh(Mesh::cylinder(0.6f, 0.1f, 16));
        disc->transform()->setEulerAngles({90, 0, 0});
        Rigidbody* paddle = body(mc, true);
        SphereCollider* ball = sphere("ball", {0, 0, 0}, 0.15f);
        ball->setSharedMaterial(std::make_shared<PhysicMaterial>(0.2f, 0.85f));
        Rigidbody* rb = body(ball);
        rb->setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        auto* rec = recorder(ball);
        step();
        Vec3 p = paddle->position();
        for (int i = 0; i < 25; ++i) {
            p.z += 0.03f;  // 1.5 units a second
            paddle->movePosition(p);
            runSteps(1);
        }
        EXPECT_GT(rb->velocity().z, 1.5f) << start;
        EXPECT_EQ(rec->changes(), (Log{"CollisionEnter paddle", "CollisionExit paddle"})) << start;
        heard += rec->count("CollisionEnter paddle");
    }
    EXPECT_EQ(heard, 12);
}

TEST_F(Events, KinematicAndTransformMovedBodiesCollideWithStaticCollidersAndEachOther) {
    BoxCollider* wall = box("wall", {0, 0, 0}, {1, 3, 3});
    auto* wallLog = recorder(wall);
    BoxCollider* runner = box("runner", {-3, 0, 0}, {1, 1, 1});
    body(runner, true);
    auto* runnerLog = recorder(runner);
    BoxCollider* missileA = box("missileA", {5, 5, 0}, {0.4f, 0.4f, 0.4f});
    body(missileA, true);
    auto* aLog = recorder(missileA);
    BoxCollider* missileB = box("missileB", {8, 5, 0}, {0.4f, 0.4f, 0.4f});
    body(missileB, true);
    runSteps(2);
    for (int i = 0; i < 30; ++i) {
        runner->transform()->translate({0.1f, 0, 0});
        missileA->transform()->translate({0.05f, 0, 0});
        missileB->transform()->translate({-0.05f, 0, 0});
        runSteps(1);
    }
    EXPECT_EQ(runnerLog->count("CollisionEnter wall"), 1);
    EXPECT_EQ(wallLog->count("CollisionEnter runner"), 1);
    EXPECT_EQ(aLog->count("CollisionEnter missileB"), 1);
    // A collider on a child of a body reports to the child and to the body's object.
    GameObject* car = object("car", {20, 0, 0});
    car->addComponent<Rigidbody>()->setIsKinematic(true);
    auto* carLog = car->addComponent<qtest::PhysicsRecorder>();
    GameObject* shell = GameObject::create("shell", car);
    shell->addComponent<BoxCollider>();
    auto* shellLog = shell->addComponent<qtest::PhysicsRecorder>();
    box("gate", {22, 0, 0}, {1, 1, 1}, true);
    runSteps(1);
    for (int i = 0; i < 10; ++i) {
        car->transform()->translate({0.2f, 0, 0});
        runSteps(1);
    }
    EXPECT_EQ(carLog->count("TriggerEnter gate"), 1);
    EXPECT_EQ(shellLog->count("TriggerEnter gate"), 1);
}

TEST_F(Events, BothSidesHearOfAPairWhenTheFirstHandlerDisablesBothColliders) {
    // Two triggers meeting: whichever side hears first switches both colliders off.
    BoxCollider* a = box("santaA", {-2, 0, 0}, {1, 1, 1}, true);
    body(a, true);
    BoxCollider* b = box("santaB", {2, 0, 0}, {1, 1, 1}, true);
    body(b, true);
    auto* la = recorder(a);
    auto* lb = recorder(b);
    int crashes = 0;
    auto crash = [&](Collider*) {
        ++crashes;
        a->setEnabled(false);
        b->setEnabled(false);
    };
    la->onEnterTrigger = crash;
    lb->onEnterTrigger = crash;
    runSteps(1);
    for (int i = 0; i < 20; ++i) {
        a->transform()->translate({0.1f, 0, 0});
        b->transform()->translate({-0.1f, 0, 0});
        runSteps(1);
    }
    EXPECT_EQ(crashes, 2);
    // Switched off, the pair ends with exit to both (still there) sides.
    EXPECT_EQ(la->changes(), (Log{"TriggerEnter santaB", "TriggerExit santaB"}));
    EXPECT_EQ(lb->changes(), (Log{"TriggerEnter santaA", "TriggerExit santaA"}));

    // Switched on again where they overlap, it starts again with enter.
    la->onEnterTrigger = nullptr;
    lb->onEnterTrigger = nullptr;
    a->setEnabled(true);
    b->setEnabled(true);
    runSteps(1);
    EXPECT_EQ(la->count("TriggerEnter santaB"), 2);
}

TEST_F(Events, DeactivatingAnObjectEndsItsPairsWithExitToTheOtherSide) {
    BoxCollider* area = box("checkArea", {0, 0, 0}, {2, 2, 2}, true);
    auto* areaLog = recorder(area);
    BoxCollider* car = box("car", {0, 0, 0}, {1, 1, 1});
    body(car, true);
    runSteps(3);
    car->gameObject()->setActive(false);
    runSteps(2);
    EXPECT_EQ(areaLog->changes(), (Log{"TriggerEnter car", "TriggerExit car"}));
    car->gameObject()->setActive(true);
    runSteps(1);
    EXPECT_EQ(areaLog->count("TriggerEnter car"), 2);
}

TEST_F(Events, LayerPairsSwitchedOffAndOnAtRunTime) {
    int layer2 = 2;
    BoxCollider* santa = box("santa", {0, 0, 0}, {1, 1, 1}, true);
    body(santa, true);
    auto* log = recorder(santa);
    BoxCollider* helipad = box("helipad", {0.5f, 0, 0}, {1, 1, 1});
    helipad->gameObject()->setLayer(layer2);
    runSteps(2);
    Physics::ignoreLayerCollision(0, layer2);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(layer2, 0));
    runSteps(3);
    Physics::ignoreLayerCollision(0, layer2, false);
    runSteps(2);
    EXPECT_EQ(log->changes(), (Log{"TriggerEnter helipad", "TriggerExit helipad", "TriggerEnter helipad"}));
    // Moving an object to a switched-off layer ends its pairs the same way.
    Physics::ignoreLayerCollision(0, 9);
    helipad->gameObject()->setLayer(9);
    runSteps(2);
    EXPECT_EQ(log->changes().back(), "TriggerExit helipad");
}

TEST_F(Events, SwitchingATriggerToSolidChangesThePairsKind) {
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    SphereCollider* ball = sphere("ball", {0, 0.2f, 0}, 0.25f, true);
    Rigidbody* rb = body(ball);
    rb->setUseGravity(false);
    auto* log = recorder(ball);
    runSteps(2);
    ball->setIsTrigger(false);  // now it is pushed out of the floor and collides
    rb->setUseGravity(true);
    runSteps(30);
    EXPECT_EQ(log->changes(), (Log{"TriggerEnter floor", "TriggerExit floor", "CollisionEnter floor"}));
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.03f);
}

}  // namespace

namespace {

TEST_F(Events, ABodyWhoseOnlyColliderIsATriggerFallsAndReportsWhatItFallsInto) {
    BoxCollider* wagon = box("wagon", {0, 0, 0}, {2, 1, 2});
    auto* wagonLog = recorder(wagon);
    BoxCollider* answer = box("answer", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, true);
    Rigidbody* rb = body(answer);
    rb->setUseGravity(false);
    auto* answerLog = recorder(answer);
    runSteps(10);
    EXPECT_NEAR(answer->transform()->position().y, 3, 1e-5f);
    rb->setUseGravity(true);  // tapped: it drops
    runSteps(60);
    EXPECT_LT(answer->transform()->position().y, -3);  // through the wagon: a trigger is not stopped
    EXPECT_EQ(answerLog->changes(), (Log{"TriggerEnter wagon", "TriggerExit wagon"}));
    EXPECT_EQ(wagonLog->changes(), (Log{"TriggerEnter answer", "TriggerExit answer"}));
}

TEST_F(Events, ATriggerAndASolidColliderOnOneBodyNeverMeetEachOther) {
    GameObject* ship = object("ship", {0, 0, 0});
    ship->addComponent<Rigidbody>()->setUseGravity(false);
    ship->addComponent<BoxCollider>();
    auto* log = ship->addComponent<qtest::PhysicsRecorder>();
    GameObject* warning = GameObject::create("warningZone", ship);
    auto* zone = warning->addComponent<SphereCollider>();
    zone->setRadius(3);
    zone->setIsTrigger(true);
    runSteps(3);
    EXPECT_TRUE(log->log.empty());
    // Another ship coming into the zone: the zone's trigger reports to both objects of the body.
    BoxCollider* other = box("other", {5, 0, 0}, {1, 1, 1});
    body(other, true);
    for (int i = 0; i < 10; ++i) {
        other->transform()->translate({-0.2f, 0, 0});
        runSteps(1);
    }
    EXPECT_EQ(log->count("TriggerEnter other"), 1);
    EXPECT_EQ(log->count("CollisionEnter other"), 0);
}

}  // namespace
