// Cost of physics steps.
//   BM_Physics2DStep: one fixed 2D step (sync, Box2D, the own overlap pass, contact
//   dispatch) with 500 dynamic bodies in a box and 100 kinematic sensors sweeping through
//   them, over static triggers and each other.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/HeadlessRuntime.h"

using namespace engine;

namespace {

// --- 2D -------------------------------------------------------------------------------------

// Counts what a game's trigger handler would see.
class SensorCount : public Component {
public:
    int inside = 0;
    void onTriggerEnter2D(Collider2D*) override { ++inside; }
    void onTriggerExit2D(Collider2D*) override { --inside; }
};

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
    staticBox("Left", {-21, 15}, {2, 34});
    staticBox("Right", {21, 15}, {2, 34});
    for (int i = 0; i < 8; ++i) staticBox("Zone", {-17.5f + i * 5.0f, 3}, {2, 6}, true);
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::create("Body");
        go->transform()->setPosition({-19.0f + (i % 38) * 1.0f, 1.0f + (i / 38) * 1.1f, 0});
        if (i % 2) go->addComponent<CircleCollider2D>()->setRadius(0.4f);
        else go->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
        go->addComponent<Rigidbody2D>();
    }
    std::vector<Rigidbody2D*> sensors;
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::create("Sensor");
        go->transform()->setPosition({-18.0f + (i % 20) * 1.8f, 0.5f + (i / 20) * 2.5f, 0});
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(0.6f);
        c->setIsTrigger(true);
        go->addComponent<SensorCount>();
        auto* rb = go->addComponent<Rigidbody2D>();
        rb->setBodyType(RigidbodyType2D::Kinematic);
        rb->setVelocity({(i % 2) ? 3.0f : -3.0f, 0});
        sensors.push_back(rb);
    }
    Physics2D::autoSimulation = false;
    // Let the pile settle first: the figure is for a scene in play, not the first drop.
    for (int i = 0; i < 150; ++i) Physics2D::simulate(Time::fixedDeltaTime);
    int steps = 0;
    for (auto _ : state) {
        // Sensors turn round at the walls.
        if (++steps % 10 == 0)
            for (Rigidbody2D* rb : sensors) {
                Vec2 p = rb->position(), v = rb->velocity();
                if ((p.x > 18 && v.x > 0) || (p.x < -18 && v.x < 0)) rb->setVelocity({-v.x, 0});
            }
        Physics2D::simulate(Time::fixedDeltaTime);
    }
    state.counters["pairs"] = static_cast<double>(Physics2D::physicsScene()->contactPairCount());
    Physics2D::autoSimulation = true;
}
BENCHMARK(BM_Physics2DStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
