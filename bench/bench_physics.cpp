// Cost of physics steps.
//   BM_Physics2DStep: one fixed 2D step (sync, Box2D, the own overlap pass, contact
//   dispatch) with 500 dynamic bodies in a box and 100 kinematic sensors sweeping through
//   them, over static triggers and each other.
//   BM_Physics3DStep: one fixed 3D step (sync, Bullet, contact collection and dispatch) with
//   200 dynamic bodies in a walled pen stirred by a kinematic sweeper, over trigger zones.
//   BM_NavAgents: 50 agents on an x-y harbour with piers given new destinations (re-planned)
//   and stepped once.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/runtime/HeadlessRuntime.h"

using namespace engine;

namespace {

// --- 2D -------------------------------------------------------------------------------------

// Counts what a game's trigger handler would see.
class SensorCount : public Component {
public:
    // Enters minus exits, so it returns to zero once every overlap has ended.
    int inside = 0;
    void onTriggerEnter2D(Collider2D*) override { ++inside; }
    void onTriggerExit2D(Collider2D*) override { --inside; }
};

// No Rigidbody2D is added, which is what keeps the box fixed. The position is its centre: the
// floor at y -1 with height 2 has its top at y 0.
GameObject* staticBox(const char* name, Vec2 at, Vec2 size, bool trigger = false) {
    auto* go = GameObject::create(name);
    go->transform()->setPosition({at.x, at.y, 0});
    auto* b = go->addComponent<BoxCollider2D>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return go;
}

void BM_Physics2DStep(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    // A box 40 wide, 500 bodies dropped in rows.
    staticBox("Floor", {0, -1}, {42, 2});
    // Centred at -21 and 2 wide, so the inner face is at x -20; the right wall mirrors it at 20.
    staticBox("Left", {-21, 15}, {2, 34});
    staticBox("Right", {21, 15}, {2, 34});
    for (int i = 0; i < 8; ++i) staticBox("Zone", {-17.5f + i * 5.0f, 3}, {2, 6}, true);
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::create("Body");
        // 38 columns 1.0 apart and rows 1.1 apart, both wider than the 0.8 bodies, so none overlap
        // at the start. Body 499 is in column 5 of row 13, at x -14, y 15.3.
        go->transform()->setPosition({-19.0f + (i % 38) * 1.0f, 1.0f + (i / 38) * 1.1f, 0});
        // Odd bodies are circles and even ones boxes of the same 0.8 extent, so the step meets
        // mixed shape pairs.
        if (i % 2) go->addComponent<CircleCollider2D>()->setRadius(0.4f);
        else go->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
        go->addComponent<Rigidbody2D>();
    }
    std::vector<Rigidbody2D*> sensors;
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::create("Sensor");
        // Five rows of 20: x runs from -18 to 16.2 and y from 0.5 to 10.5, which puts sensors at
        // several heights of the pile.
        go->transform()->setPosition({-18.0f + (i % 20) * 1.8f, 0.5f + (i / 20) * 2.5f, 0});
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(0.6f);
        c->setIsTrigger(true);
        go->addComponent<SensorCount>();
        auto* rb = go->addComponent<Rigidbody2D>();
        // Kinematic bodies keep the velocity they are given; a dynamic one would fall and be
        // slowed by the pile.
        rb->setBodyType(RigidbodyType2D::Kinematic);
        rb->setVelocity({(i % 2) ? 3.0f : -3.0f, 0});
        sensors.push_back(rb);
    }
    // From here only the explicit simulate calls advance the world. The flag is static, so it is
    // set back to true at the end for whatever runs later in the process.
    Physics2D::autoSimulation = false;
    // Let the pile settle first: the figure is for a scene in play, not the first drop.
    for (int i = 0; i < 150; ++i) Physics2D::simulate(Time::fixedDeltaTime);
    int steps = 0;
    for (auto _ : state) {
        // Sensors turn round at the walls.
        if (++steps % 10 == 0)
            for (Rigidbody2D* rb : sensors) {
                Vec2 p = rb->position(), v = rb->velocity();
                // The sign of the velocity is tested too, so a sensor that has turned but is still
                // beyond 18 is not sent back into the wall at the next check.
                if ((p.x > 18 && v.x > 0) || (p.x < -18 && v.x < 0)) rb->setVelocity({-v.x, 0});
            }
        Physics2D::simulate(Time::fixedDeltaTime);
    }
    // Read after the loop, so it is the pair count left by the last step, not an average.
    state.counters["pairs"] = static_cast<double>(Physics2D::physicsScene()->contactPairCount());
    Physics2D::autoSimulation = true;
}
BENCHMARK(BM_Physics2DStep)->Unit(benchmark::kMicrosecond);

// --- 3D -------------------------------------------------------------------------------------

class ZoneCount : public Component {
public:
    int inside = 0;
    void onTriggerEnter(Collider*) override { ++inside; }
    void onTriggerExit(Collider*) override { --inside; }
};

// Returns the collider, not the object; callers that add a component go through gameObject().
BoxCollider* box3(const char* name, Vec3 at, Vec3 size, bool trigger = false) {
    auto* go = GameObject::create(name);
    go->transform()->setPosition(at);
    auto* b = go->addComponent<BoxCollider>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return b;
}

void BM_Physics3DStep(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    box3("Floor", {0, -0.5f, 0}, {22, 1, 22});
    // The walls are 1 thick and centred 11 from the middle, so their inner faces are at 10.5.
    box3("North", {0, 2, 11}, {22, 4, 1});
    box3("South", {0, 2, -11}, {22, 4, 1});
    box3("East", {11, 2, 0}, {1, 4, 22});
    box3("West", {-11, 2, 0}, {1, 4, 22});
    for (int i = 0; i < 4; ++i) box3("Zone", {-6.0f + i * 4, 0.5f, 5}, {2, 1, 2}, true)->gameObject()->addComponent<ZoneCount>();
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::create("Body");
        // 20 columns, five rows in z and two layers of 100. Body 137 gets column 17, layer 1 and
        // row 6 % 5 = 1, so x 7.15, y 1.8, z -5.
        go->transform()->setPosition({-9.0f + (i % 20) * 0.95f, 0.6f + (i / 100) * 1.2f, -9.0f + ((i / 20) % 5) * 4.0f});
        if (i % 2) go->addComponent<SphereCollider>()->setRadius(0.4f);
        else go->addComponent<BoxCollider>()->setSize({0.8f, 0.8f, 0.8f});
        go->addComponent<Rigidbody>();
    }
    // Half its length is 9, which clears the walls' inner faces at 10.5 at every angle.
    auto* sweeper = box3("Sweeper", {0, 0.6f, 0}, {18, 1, 0.5f});
    auto* rb = sweeper->gameObject()->addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    float angle = 0;
    // The target rotation is set before the step that carries it out. The angle is captured by
    // reference, so the measured loop goes on turning from where the settling loop stopped.
    auto turn = [&] {
        angle += 1.5f;
        rb->moveRotation(Quat::euler(0, angle, 0));
        Physics::simulate(Time::fixedDeltaTime);
    };
    // The pen in play, not the first drop.
    for (int i = 0; i < 150; ++i) turn();
    for (auto _ : state) turn();
}
BENCHMARK(BM_Physics3DStep)->Unit(benchmark::kMicrosecond);

// --- navigation -----------------------------------------------------------------------------

void BM_NavAgents(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    GameObject* water = GameObject::create("Water");
    water->addComponent<NavMeshSource>()->size = {40, 24, 0};
    for (int i = 0; i < 5; ++i) {
        GameObject* pier = GameObject::create("Pier");
        // Piers stand at x -14, -7, 0, 7 and 14. Even ones cover y -11 to 1 and odd ones -1 to 11,
        // so a straight course along x between -11 and 11 meets piers and paths have to bend.
        pier->transform()->setPosition({-14.0f + i * 7, i % 2 ? 5.0f : -5.0f, 0});
        pier->addComponent<NavMeshObstacle>()->size = {1.5f, 12, 1};
    }
    auto* surface = water->addComponent<NavMeshSurface>();
    surface->plane = NavMeshPlane::XY;
    // Same value as the agents' radius below; keep the two equal, or the mesh is built for another
    // size of boat. Plane and radius must be set before buildNavMesh.
    surface->agentRadius = 0.3f;
    surface->buildNavMesh();
    std::vector<NavMeshAgent*> boats;
    for (int i = 0; i < 50; ++i) {
        GameObject* g = GameObject::create("Boat");
        // A grid of ten columns 4 apart and five rows 5 apart, from (-18, -10) to (18, 10).
        g->transform()->setPosition({-18.0f + (i % 10) * 4, -10.0f + (i / 10) * 5, 0});
        auto* a = g->addComponent<NavMeshAgent>();
        a->radius = 0.3f;
        a->speed = 2;
        a->updateRotation = false;
        a->updateUpAxis = false;
        // Priorities run from 40 to 59 and then repeat, so avoidance deals with both equal and
        // unequal neighbours.
        a->avoidancePriority = 40 + i % 20;
        boats.push_back(a);
    }
    auto& nav = nav::NavWorld::get();
    // The ranges end 1 unit inside the 40 by 24 water.
    auto target = [] { return Vec3{Random::range(-19.0f, 19.0f), Random::range(-11.0f, 11.0f), 0}; };
    for (auto* a : boats) a->setDestination(target());
    // Untimed steps that move the boats off their starting grid before measuring.
    for (int i = 0; i < 100; ++i) nav.step(Time::fixedDeltaTime);
    for (auto _ : state) {
        // Timed on purpose: the figure covers 50 new destinations plus one step.
        for (auto* a : boats) a->setDestination(target());
        nav.step(Time::fixedDeltaTime);
    }
}
BENCHMARK(BM_NavAgents)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
