// Navigation: a mesh baked from marked geometry and obstacles (x-y maps and x-z grounds),
// agents walking round obstacles, crossing without overlapping, yielding by priority, stopping,
// and the same run giving the same positions twice.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Navigation : public qtest::EngineFixture {
protected:
    // A harbour in the x-y plane: open water of w x h, optionally with a wall in the middle.
    NavMeshSurface* harbour(float w, float h, bool wall) {
        GameObject* water = GameObject::create("water");
        auto* src = water->addComponent<NavMeshSource>();
        src->size = {w, h, 0};
        if (wall) {
            GameObject* pier = GameObject::create("pier");
            pier->transform()->setPosition({0, -1, 0});
            pier->addComponent<NavMeshObstacle>()->size = {1, h - 2, 1};  // open only at the top
        }
        auto* s = water->addComponent<NavMeshSurface>();
        s->plane = NavMeshPlane::XY;
        s->agentRadius = 0.3f;
        return s;
    }
    NavMeshAgent* agent(const std::string& name, Vec3 at) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition(at);
        auto* a = g->addComponent<NavMeshAgent>();
        a->radius = 0.3f;
        a->speed = 2;
        a->updateRotation = false;
        a->updateUpAxis = false;
        return a;
    }
    static float dist2D(Vec3 a, Vec3 b) { return Vec2::distance(a.xy(), b.xy()); }
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleToItsDestination) {
    ASSERT_TRUE(harbour(20, 10, true)->buildNavMesh());
    EXPECT_TRUE(NavMesh::hasData());
    NavMeshAgent* boat = agent("boat", {-6, -3, -0.5f});
    ASSERT_TRUE(boat->isOnNavMesh());
    ASSERT_TRUE(boat->setDestination({6, -3, 0}));
    EXPECT_TRUE(boat->hasPath());
    EXPECT_GT(boat->remainingDistance(), 16);  // up round the pier's top and down again
    float highest = -10;
    bool crossedWall = false;
    Vec3 last = boat->transform()->position();
    int frames = 0;
    for (; frames < 60 * 20 && Vec3::distance(boat->transform()->position(), {6, -3, -0.5f}) > 0.05f; ++frames) {
        step();
        Vec3 p = boat->transform()->position();
        highest = std::max(highest, p.y);
        // Never through the pier (x -0.5..0.5, y -5..3), with the radius kept off it.
        float dx = std::max(std::fabs(p.x) - 0.5f, 0.0f), dy = std::max(p.y - 3, 0.0f);
        if (std::sqrt(dx * dx + dy * dy) < 0.3f - 0.05f) crossedWall = true;
        EXPECT_LE(dist2D(p, last), 2 * (1.0f / 60) * 2 + 1e-4f);  // never faster than its speed
        last = p;
    }
    EXPECT_LT(frames, 60 * 20);
    EXPECT_FALSE(crossedWall);
    EXPECT_GT(highest, 3.25f);
    EXPECT_NEAR(boat->transform()->position().z, -0.5f, 1e-6f);  // no up-axis update: z kept
    EXPECT_NEAR(boat->remainingDistance(), 0, 0.05f);
    step(5);
    EXPECT_LT(boat->velocity().length(), 0.05f);
}

TEST_F(Navigation, TwoAgentsCrossingDoNotOverlapAndTheLessImportantOneYields) {
    ASSERT_TRUE(harbour(20, 10, false)->buildNavMesh());
    NavMeshAgent* a = agent("a", {-6, 0, 0});
    NavMeshAgent* b = agent("b", {6, 0.05f, 0});
    a->avoidancePriority = 10;
    b->avoidancePriority = 60;  // gives way
    a->setDestination({6, 0, 0});
    b->setDestination({-6, 0.05f, 0});
    float closest = 100, aOff = 0, bOff = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        step();
        Vec3 pa = a->transform()->position(), pb = b->transform()->position();
        closest = std::min(closest, dist2D(pa, pb));
        aOff = std::max(aOff, std::fabs(pa.y));
        bOff = std::max(bOff, std::fabs(pb.y - 0.05f));
    }
    EXPECT_GE(closest, a->radius + b->radius - 0.02f);
    EXPECT_LT(dist2D(a->transform()->position(), {6, 0, 0}), 0.05f);
    EXPECT_LT(dist2D(b->transform()->position(), {-6, 0.05f, 0}), 0.05f);
    EXPECT_LT(aOff, bOff);  // the important one keeps nearer its line
    EXPECT_GT(bOff, 0.3f);

    // Equals steer round each other too.
    a->avoidancePriority = b->avoidancePriority = 50;
    a->setDestination({-6, 0, 0});
    b->setDestination({6, 0.05f, 0});
    closest = 100;
    for (int i = 0; i < 60 * 12; ++i) {
        step();
        closest = std::min(closest, dist2D(a->transform()->position(), b->transform()->position()));
    }
    EXPECT_GE(closest, a->radius + b->radius - 0.02f);
    EXPECT_LT(dist2D(a->transform()->position(), {-6, 0, 0}), 0.05f);
}

TEST_F(Navigation, SpeedStopResumeAndVelocityInTheMapsPlane) {
    ASSERT_TRUE(harbour(20, 10, false)->buildNavMesh());
    NavMeshAgent* boat = agent("boat", {-5, 0, 0});
    boat->acceleration = 100;
    boat->setDestination({5, 0, 0});
    step(30);
    Vec3 v = boat->velocity();
    EXPECT_NEAR(v.x, 2, 0.05f);
    EXPECT_NEAR(v.y, 0, 0.05f);
    EXPECT_EQ(v.z, 0);
    float before = boat->remainingDistance();
    boat->isStopped = true;
    step(30);
    EXPECT_LT(boat->velocity().length(), 1e-3f);
    EXPECT_NEAR(boat->remainingDistance(), before - 0.04f, 0.1f);  // braked within a step or two
    boat->isStopped = false;
    boat->speed = 0.001f;  // turning on the spot: crawls
    Vec3 p = boat->transform()->position();
    step(30);
    EXPECT_LT(dist2D(p, boat->transform()->position()), 0.01f);
    boat->speed = 4;
    step(60);
    EXPECT_NEAR(boat->velocity().x, 4, 0.1f);
    // Disabled, it stops moving the boat; enabled again, it goes on from where the boat is.
    boat->setEnabled(false);
    p = boat->transform()->position();
    step(10);
    EXPECT_EQ(boat->transform()->position(), p);
    EXPECT_FALSE(boat->isOnNavMesh());
    boat->setEnabled(true);
    EXPECT_TRUE(boat->isOnNavMesh());
    EXPECT_TRUE(boat->setDestination({5, 0, 0}));
    step(120);
    EXPECT_LT(dist2D(boat->transform()->position(), {5, 0, 0}), 0.05f);
}

TEST_F(Navigation, GroundInXzPlacesAgentsOnItTurnsThemAndHonoursStoppingDistance) {
    GameObject* floor = GameObject::create("floor");
    floor->transform()->setPosition({0, -0.1f, 0});
    floor->addComponent<NavMeshSource>()->size = {12, 0.2f, 12};
    GameObject* crate = GameObject::create("crate");
    crate->transform()->setPosition({0, 0.5f, 0});
    crate->addComponent<NavMeshObstacle>()->size = {2, 1, 2};
    // An agent made before the bake is placed by it.
    GameObject* g = GameObject::create("walker");
    g->transform()->setPosition({-4, 3, 0});
    auto* walker = g->addComponent<NavMeshAgent>();
    walker->stoppingDistance = 1;
    EXPECT_FALSE(walker->isOnNavMesh());
    EXPECT_FALSE(walker->setDestination({4, 0, 0}));  // kept for when it is placed
    auto* surface = floor->addComponent<NavMeshSurface>();
    surface->agentRadius = 0.4f;
    ASSERT_TRUE(surface->buildNavMesh());
    ASSERT_TRUE(walker->isOnNavMesh());
    step(2);
    EXPECT_NEAR(g->transform()->position().y, 0, 0.1f);  // on the ground
    EXPECT_TRUE(walker->hasPath());
    step(60 * 8);
    EXPECT_NEAR(Vec3::distance(g->transform()->position(), {4, 0, 0}), 1, 0.1f);
    // Turned to face where it went (+x, roughly).
    EXPECT_GT(g->transform()->forward().x, 0.5f);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::samplePosition({2, 1, 2}, hit, 2));
    EXPECT_NEAR(hit.position.y, 0, 0.1f);
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, hit, 0.5f));  // inside the crate's cut-out
    EXPECT_FALSE(NavMesh::samplePosition({30, 0, 0}, hit, 2));
    // Warp puts it at once where asked; the mesh goes with its surface.
    EXPECT_TRUE(walker->warp({-4, 0, 4}));
    EXPECT_NEAR(g->transform()->position().z, 4, 1e-3f);
    EXPECT_FALSE(walker->hasPath());
    GameObject::destroy(floor);
    step();
    EXPECT_FALSE(NavMesh::hasData());
    EXPECT_FALSE(walker->isOnNavMesh());
}

TEST_F(Navigation, NothingWalkableLogsAndBakesNothing) {
    GameObject* g = GameObject::create("empty");
    auto* s = g->addComponent<NavMeshSurface>();
    EXPECT_FALSE(s->buildNavMesh());
    EXPECT_TRUE(logged("NavMeshSurface: nothing walkable to bake"));
    EXPECT_FALSE(NavMesh::hasData());
}

TEST_F(Navigation, TheSameRunGivesTheSamePositionsTwice) {
    auto run = [&] {
        Engine::reset();
        harbour(20, 10, true)->buildNavMesh();
        std::vector<NavMeshAgent*> boats;
        for (int i = 0; i < 8; ++i) {
            boats.push_back(agent("b" + std::to_string(i), {-7.0f + (i % 2) * 14, -3.5f + i, 0}));
            boats.back()->avoidancePriority = 40 + i * 3;
            boats.back()->setDestination({7.0f - (i % 2) * 14, 3.5f - i, 0});
        }
        step(60 * 5);
        std::vector<Vec3> out;
        for (auto* b : boats) out.push_back(b->transform()->position());
        return out;
    };
    auto first = run();
    auto second = run();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
