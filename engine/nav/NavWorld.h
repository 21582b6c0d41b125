#pragma once
// Internal to the navigation module: the Detour mesh and queries, and the agents' stepping.
//
// Detour works in its own space with y up; a map in the world's x-y plane maps to it by
// (x, y, z) -> (x, -z, y), a proper rotation, so that the map's up is the world's -z.
//
// Each fixed step, per agent in registration order: follow the path corridor to its next
// corners and pick the velocity the path asks for (braking at the end), steer around the
// agents it must avoid (Detour's velocity sampling), change velocity by at most the
// acceleration, push overlapping agents apart (the less important one moves), and slide the
// result along the mesh.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
class NavMeshSurface;
}

namespace engine::nav {

constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;

struct AgentData {
    AgentData() { corridor.init(kMaxPath); }
    bool registered = false;
    bool placed = false;
    bool hasPath = false;
    bool wantsDestination = false;  // a destination set before the agent was placed
    dtPathCorridor corridor;
    float vel[3]{}, dvel[3]{}, nvel[3]{}, npos[3]{}, disp[3]{};
    Vec3 destination;
    float remaining = 0;
    float cap = -1;  // most speed this step (to stop at the end), or -1
    float corners[kMaxCorners * 3]{};
    unsigned char cornerFlags[kMaxCorners]{};
    dtPolyRef cornerPolys[kMaxCorners]{};
    int ncorners = 0;
    Vec3 lastWritten;
    bool written = false;
    Vec3 placedFrom;  // where the object was when the agent was placed
};

// Geometry handed to a bake, in the world.
struct BakeInput {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;      // three indices each
    std::vector<unsigned char> walkable;  // per triangle
    struct Volume {
        std::vector<Vec3> corners;  // the obstacle's outline corners (any order) in the world
    };
    std::vector<Volume> obstacles;
};

struct BakeSettings {
    NavMeshPlane plane = NavMeshPlane::XZ;
    float radius = 0.5f, height = 2, climb = 0.4f, maxSlope = 45, cellSize = 0;
};

class NavWorld {
public:
    static NavWorld& get();
    static NavWorld* existing();
    ~NavWorld();

    bool bake(const BakeInput& in, const BakeSettings& s, NavMeshSurface* owner);
    void clear();
    bool hasMesh() const { return mesh_ != nullptr; }
    NavMeshPlane plane() const { return plane_; }
    const NavMeshSurface* owner() const { return owner_.get(); }
    bool ownedBy(const NavMeshSurface* s) const { return owner_.rawUnchecked() == s; }

    void add(NavMeshAgent* a);
    void remove(NavMeshAgent* a);
    void step(float dt);

    // Agent operations.
    bool place(NavMeshAgent* a, Vec3 world);
    bool plan(NavMeshAgent* a);
    bool sample(Vec3 world, float maxDistance, NavMeshHit& hit) const;
    // Moves the agent's object to where the agent is (as its update switches allow).
    void writePosition(NavMeshAgent* a);

    void toNav(Vec3 w, float* out) const;
    Vec3 toWorld(const float* d) const;
    Vec3 dirToWorld(const float* d) const;
    // The world coordinate along the map's up (y for x-z, z for x-y).
    float upCoordinate(Vec3 w) const { return plane_ == NavMeshPlane::XZ ? w.y : w.z; }

    static AgentData& data(NavMeshAgent* a) { return *a->data_; }
    static const AgentData& data(const NavMeshAgent* a) { return *a->data_; }

private:
    NavWorld();
    static void shutdown();
    friend struct NavHooks;

    bool nearest(const float* p, const float* halfExtents, dtPolyRef& ref, float* out) const;
    void syncTransforms();
    void steer(NavMeshAgent* a, float dt);
    void avoid(NavMeshAgent* a);
    void separate();
    void finish(NavMeshAgent* a, float dt);
    void updateCorners(NavMeshAgent* a);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtObstacleAvoidanceQuery* avoidance_ = nullptr;
    dtObstacleAvoidanceParams params_{};
    dtQueryFilter filter_;
    NavMeshPlane plane_ = NavMeshPlane::XZ;
    Ref<NavMeshSurface> owner_;
    std::vector<NavMeshAgent*> agents_;
    bool stepping_ = false;
};

}  // namespace engine::nav
