// Trigger and collision events: both sides, bodies Box2D does not pair (tweens, kinematic,
// transform-moved statics), contact points and normals, and what handlers may do to the
// objects in the middle of a step.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/engine/physics2d/Physics2DTestSupport.h"

using namespace engine;
using qtest::ContactLog;

namespace {

class Contacts : public qtest::Physics2DFixture {};

TEST_F(Contacts, TweenMovedKinematicBodyCrossesAStaticTriggerOnce) {
    auto* zone = box("Zone", {0, 0}, {2, 2}, true);
    auto* mover = box("Mover", {-5, 0}, {0.5f, 0.5f});
    body(mover, RigidbodyType2D::Kinematic);
    ContactLog* zl = log(zone);
    ContactLog* ml = log(mover);
    tweenMoveX(mover->transform(), 5, 2.0f).setEase(Ease::Linear);
    step(150);
    for (ContactLog* l : {zl, ml}) {
        EXPECT_EQ(l->countPrefix("enter"), 1);
        EXPECT_EQ(l->countPrefix("exit"), 1);
        EXPECT_GT(l->countPrefix("stay"), 5);
    }
    EXPECT_EQ(zl->lines.front(), "enter Mover");
    EXPECT_EQ(zl->lines.back(), "exit Mover");
    EXPECT_EQ(ml->lines.front(), "enter Zone");
    // Stays come every step between, and only between.
    EXPECT_EQ(zl->countPrefix("stay"), ml->countPrefix("stay"));
}

TEST_F(Contacts, BodiesWithoutDynamicsCollideWithStaticsAndEachOther) {
    // A runner moved by a tween against a static wall; two missiles without bodies moved by
    // their transforms into each other.
    auto* wall = box("Wall", {3, 0}, {1, 4});
    auto* runner = box("Runner", {0, 0}, {1, 1});
    body(runner, RigidbodyType2D::Kinematic);
    ContactLog* wl = log(wall);
    ContactLog* rl = log(runner);
    auto* m1 = box("M1", {-10, 5}, {0.4f, 0.4f});
    auto* m2 = box("M2", {10, 5}, {0.4f, 0.4f});
    ContactLog* l1 = log(m1);
    ContactLog* l2 = log(m2);
    step(2);
    tweenMoveX(runner->transform(), 2.6f, 0.5f).setEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        m1->transform()->translate({0.2f, 0, 0});
        m2->transform()->translate({-0.2f, 0, 0});
        step();
    }
    EXPECT_EQ(wl->count("center Runner"), 1);
    EXPECT_EQ(rl->count("center Wall"), 1);
    EXPECT_GT(rl->count("cstay Wall"), 0);
    ASSERT_FALSE(rl->collisions.empty());
    const Collision2D& c = rl->collisions.front();
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.getContact(0).normal.x, -1, 1e-4f);  // from the wall towards the runner
    EXPECT_NEAR(c.getContact(0).point.x, 2.5f, 0.05f);
    EXPECT_EQ(c.collider(), wall);
    EXPECT_EQ(c.otherCollider(), runner);
    EXPECT_EQ(c.rigidbody(), nullptr);  // the wall has no body
    EXPECT_EQ(c.otherRigidbody(), runner->attachedRigidbody());
    // The missiles met, and left each other again.
    EXPECT_EQ(l1->count("center M2"), 1);
    EXPECT_EQ(l2->count("center M1"), 1);
    EXPECT_EQ(l1->count("cexit M2"), 1);
    EXPECT_EQ(l2->count("cexit M1"), 1);
    // Static colliders that never moved do not pair.
    EXPECT_EQ(wl->countPrefix("center M"), 0);
}

TEST_F(Contacts, CollisionPointsAndNormalsMatchTheGeometry) {
    struct Case {
        const char* name;
        Vec2 start, velocity;
        float gravity;
        Vec2 normal;    // on the mover, from the floor or wall towards it
        Vec2 pointNear; // where the contact must lie
        int axis;       // 1: check y of the point, 0: x
    };
    const Case cases[] = {
        {"landing ball", {1, 3}, {0, 0}, 1, {0, 1}, {1, 0.5f}, 1},
        {"ball into a wall", {-2, 3}, {8, 0}, 0, {-1, 0}, {2.5f, 3}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Engine::reset();
        auto* floor = box("Floor", {0, 0}, {10, 1});
        auto* wall = box("Wall", {3, 3}, {1, 4});
        auto* b = ball("Ball", k.start, 0.5f);
        Rigidbody2D* rb = body(b);
        rb->setGravityScale(k.gravity);
        rb->setVelocity(k.velocity);
        ContactLog* bl = log(b);
        ContactLog* fl = log(k.axis == 1 ? static_cast<Component*>(floor) : wall);
        step(90);
        ASSERT_FALSE(bl->collisions.empty());
        const Collision2D& c = bl->collisions.front();
        ASSERT_GT(c.contactCount(), 0);
        ContactPoint2D p = c.getContact(0);
        EXPECT_NEAR(p.normal.x, k.normal.x, 1e-3f);
        EXPECT_NEAR(p.normal.y, k.normal.y, 1e-3f);
        if (k.axis == 1) EXPECT_NEAR(p.point.y, k.pointNear.y, 0.02f);
        else EXPECT_NEAR(p.point.x, k.pointNear.x, 0.02f);
        // The other side hears it with the normal reversed.
        ASSERT_FALSE(fl->collisions.empty());
        EXPECT_NEAR(fl->collisions.front().getContact(0).normal.x, -k.normal.x, 1e-3f);
        EXPECT_NEAR(fl->collisions.front().getContact(0).normal.y, -k.normal.y, 1e-3f);
        EXPECT_EQ(fl->collisions.front().rigidbody(), rb);
    }
}

TEST_F(Contacts, ABodyDestroyedInItsEnterCallbackHearsNothingMore) {
    auto* zone = box("Zone", {0, 0}, {2, 2}, true);
    auto* mover = box("Mover", {-3, 0}, {0.5f, 0.5f});
    Rigidbody2D* rb = body(mover, RigidbodyType2D::Kinematic);
    rb->setVelocity({5, 0});
    ContactLog* zl = log(zone);
    ContactLog* ml = log(mover);
    Ref<GameObject> gone(mover->gameObject());
    std::vector<std::string> heard;  // everything the mover heard, kept past its end
    ml->sink = &heard;
    ml->onEnter = [&](Collider2D*) { GameObject::destroy(gone.get()); };
    step(60);
    EXPECT_FALSE(gone);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Zone"}));
    // The zone heard the enter, no stay, and one exit when the mover went (while it still
    // existed: the callback could read its name).
    EXPECT_EQ(zl->lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
}

TEST_F(Contacts, AHandlerThatDisablesBothCollidersDoesNotSilenceTheOtherSide) {
    // Two kinematic triggers meet (the overlap pass pairs them); the older one's handler
    // disables both colliders.
    auto* a = box("A", {-2, 0}, {1, 1}, true);
    auto* b = box("B", {2, 0}, {1, 1}, true);
    body(a, RigidbodyType2D::Kinematic)->setVelocity({3, 0});
    body(b, RigidbodyType2D::Kinematic)->setVelocity({-3, 0});
    ContactLog* la = log(a);
    ContactLog* lb = log(b);
    la->onEnter = [&](Collider2D* other) {
        a->setEnabled(false);
        other->setEnabled(false);
    };
    step(60);
    EXPECT_EQ(la->lines, (std::vector<std::string>{"enter B", "exit B"}));
    EXPECT_EQ(lb->lines, (std::vector<std::string>{"enter A", "exit A"}));
}

TEST_F(Contacts, ADeactivatedObjectEndsItsContactsOnce) {
    auto* zone = box("Zone", {0, 0}, {2, 2}, true);
    auto* mover = ball("Mover", {-3, 0}, 0.25f);
    body(mover, RigidbodyType2D::Kinematic)->setVelocity({5, 0});
    ContactLog* zl = log(zone);
    ContactLog* ml = log(mover);
    ml->onEnter = [&](Collider2D*) { mover->gameObject()->setActive(false); };
    step(60);
    EXPECT_EQ(zl->lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    EXPECT_EQ(ml->lines, (std::vector<std::string>{"enter Zone"}));
    // Back on: a new contact.
    mover->gameObject()->setActive(true);
    mover->transform()->setPosition({0, 0, 0});
    step(3);
    EXPECT_EQ(zl->count("enter Mover"), 2);
}

TEST_F(Contacts, AnUnloadedSceneRaisesNoExitsAndItsWorldGoes) {
    SceneManager::registerAddress("Pile", [](Scene&) {
        auto* floor = GameObject::create("Floor");
        floor->addComponent<BoxCollider2D>()->setSize({10, 1});
        auto* zone = GameObject::create("Zone");
        zone->transform()->setPosition({0, 1, 0});
        auto* z = zone->addComponent<BoxCollider2D>();
        z->setSize({4, 2});
        z->setIsTrigger(true);
        zone->addComponent<ContactLog>();
        for (int i = 0; i < 6; ++i) {
            auto* b = GameObject::create("B" + std::to_string(i));
            b->transform()->setPosition({-2.5f + i, 1 + 0.1f * i, 0});
            b->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
            b->addComponent<Rigidbody2D>();
            b->addComponent<ContactLog>();
        }
    });
    Scene* pile = SceneManager::loadAddressNow("Pile");
    steps(60);
    std::vector<std::string> heard;
    for (GameObject* r : pile->rootObjects())
        if (auto* l = r->getComponent<ContactLog>()) {
            l->sink = &heard;
            EXPECT_FALSE(l->lines.empty());  // they touched the floor, the zone
        }
    PhysicsScene2D* world = Physics2D::physicsScene(pile);
    EXPECT_GT(world->contactPairCount(), 6u);
    SceneManager::unloadSceneAsync(pile);
    step(5);
    EXPECT_TRUE(heard.empty());
    // A fresh scene's world is new (the old one went with its scene).
    Scene* again = SceneManager::loadAddressNow("Pile");
    EXPECT_EQ(Physics2D::physicsScene(again)->contactPairCount(), 0u);
}

TEST_F(Contacts, AColliderOnAChildReportsToItsBodyToo) {
    auto* ship = object("Ship", {-3, 0});
    Rigidbody2D* rb = ship->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({4, 0});
    auto* hull = object("Hull", {-3, 0}, ship);
    hull->addComponent<CapsuleCollider2D>()->setSize({0.5f, 1});
    auto* shipLog = ship->addComponent<ContactLog>();
    auto* hullLog = hull->addComponent<ContactLog>();
    auto* gate = box("Gate", {0, 0}, {0.5f, 3}, true);
    gate->gameObject()->setTag("Finish");
    ContactLog* gl = log(gate);
    // The callback gives the other collider's tag, components and body.
    std::vector<std::string> seen;
    shipLog->onEnter = [&](Collider2D* other) {
        seen.push_back(other->tag());
        seen.push_back(other->compareTag("Finish") ? "finish" : "other");
        seen.push_back(other->getComponent<ContactLog>() == gl ? "its log" : "no log");
        seen.push_back(other->attachedRigidbody() ? "body" : "no body");
    };
    gl->onEnter = [&](Collider2D* other) { seen.push_back(other->attachedRigidbody() == rb ? "ship's body" : "?"); };
    step(40);
    // The hull is the older collider: its side (hull, then ship) hears first, then the gate.
    EXPECT_EQ(seen, (std::vector<std::string>{"Finish", "finish", "its log", "no body", "ship's body"}));
    EXPECT_EQ(shipLog->count("enter Gate"), 1);
    EXPECT_EQ(hullLog->count("enter Gate"), 1);
    EXPECT_EQ(gl->count("enter Hull"), 1);  // the collider's object is named
    EXPECT_EQ(hull->getComponent<Collider2D>()->attachedRigidbody(), rb);
}

TEST_F(Contacts, SwitchingKindInsideATriggerKeepsTheContact) {
    auto* zone = box("Zone", {0, 0}, {4, 4}, true);
    auto* c = box("Body", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(c);
    rb->setGravityScale(0);
    ContactLog* zl = log(zone);
    steps(3);
    rb->setBodyType(RigidbodyType2D::Kinematic);
    steps(3);
    rb->setBodyType(RigidbodyType2D::Dynamic);
    steps(3);
    EXPECT_EQ(zl->countPrefix("enter"), 1);
    EXPECT_EQ(zl->countPrefix("exit"), 0);
    EXPECT_EQ(zl->countPrefix("stay"), 8);  // every step after the first
    // Turned solid, the pair changes kind: the trigger ends, a collision begins.
    zone->setIsTrigger(false);
    steps(1);
    EXPECT_EQ(zl->count("exit Body"), 1);
    EXPECT_EQ(zl->count("center Body"), 1);
}

TEST_F(Contacts, LayerSwitchesLetCollidersPassThrough) {
    int ghost = Layers::add("Ghost");
    auto* floor = box("Floor", {0, 0}, {10, 1});
    auto* a = box("Solid", {-2, 2}, {1, 1});
    auto* g = box("Ghost", {2, 2}, {1, 1});
    g->gameObject()->setLayer(ghost);
    body(a);
    body(g);
    Physics2D::ignoreLayerCollision(ghost, 0);
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(0, ghost));
    ContactLog* fl = log(floor);
    steps(60);
    EXPECT_NEAR(a->transform()->position().y, 1, 0.03f);
    EXPECT_LT(g->transform()->position().y, -2);
    EXPECT_EQ(fl->count("center Ghost"), 0);
    EXPECT_TRUE(a->isTouching(floor));
    EXPECT_TRUE(a->isTouchingLayers(LayerMask::of(0)));
    EXPECT_FALSE(g->isTouching(floor));
    // Switched back on at run time: the next ghost lands; a layer change at run time is seen.
    Physics2D::ignoreLayerCollision(ghost, 0, false);
    g->transform()->setPosition({2, 2, 0});
    g->attachedRigidbody()->setVelocity({});
    steps(60);
    EXPECT_NEAR(g->transform()->position().y, 1, 0.03f);
    Physics2D::setLayerCollisionMask(ghost, 0);
    a->gameObject()->setLayer(ghost);
    steps(60);
    EXPECT_LT(a->transform()->position().y, -2);
}

} // namespace
