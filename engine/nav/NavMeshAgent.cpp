/*
 * Connects the agent component to the NavWorld, which does the planning and placing. Enabling
 * registers the agent and disabling removes it; the path, velocities and corridor live in
 * AgentData, which the world shares as a friend. Calls depend on two flags there: registered, and
 * placed on a mesh. Positions and directions are kept in the mesh's own axes and converted to
 * world axes when read.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace engine {

using nav::NavWorld;

NavMeshAgent::NavMeshAgent() : data_(std::make_unique<nav::AgentData>()) {}

// The copy gets fresh AgentData, so it shares no registration or path with the original. Settings
// are listed by hand: a new public field must be added here, or clones will get its default.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed(o.speed),
      angularSpeed(o.angularSpeed),
      acceleration(o.acceleration),
      stoppingDistance(o.stoppingDistance),
      autoBraking(o.autoBraking),
      radius(o.radius),
      height(o.height),
      avoidancePriority(o.avoidancePriority),
      isStopped(o.isStopped),
      updatePosition(o.updatePosition),
      updateRotation(o.updateRotation),
      updateUpAxis(o.updateUpAxis),
      data_(std::make_unique<nav::AgentData>()) {}

NavMeshAgent::~NavMeshAgent() {
    if (data_->registered)
        if (NavWorld* w = NavWorld::existing()) w->remove(this);
}

bool NavMeshAgent::setDestination(Vec3 target) {
    nav::AgentData& d = *data_;
    d.destination = target;
    if (!d.registered || !d.placed) {
        if (!d.registered) Log::warning("NavMeshAgent '" + name() + "': setDestination on an agent that is not enabled");
        // A registered agent that is not placed yet has its wish remembered; an unregistered one
        // does not, although destination() returns the target in both cases.
        d.wantsDestination = d.registered;
        return false;
    }
    return NavWorld::get().plan(this);
}

Vec3 NavMeshAgent::destination() const { return data_->destination; }

void NavMeshAgent::resetPath() {
    data_->hasPath = false;
    data_->wantsDestination = false;
    data_->remaining = 0;
    data_->ncorners = 0;
    // The corridor shrinks to the polygon and point where the agent stands, so it keeps its place
    // on the mesh and only loses the route.
    if (data_->placed) data_->corridor.reset(data_->corridor.getFirstPoly(), data_->corridor.getPos());
}

bool NavMeshAgent::hasPath() const { return data_->placed && data_->hasPath; }

float NavMeshAgent::remainingDistance() const { return hasPath() ? data_->remaining : 0; }

Vec3 NavMeshAgent::velocity() const {
    NavWorld* w = NavWorld::existing();
    return w && data_->placed ? w->dirToWorld(data_->vel) : Vec3{};
}

Vec3 NavMeshAgent::desiredVelocity() const {
    NavWorld* w = NavWorld::existing();
    return w && data_->placed ? w->dirToWorld(data_->dvel) : Vec3{};
}

bool NavMeshAgent::isOnNavMesh() const { return data_->registered && data_->placed; }

bool NavMeshAgent::warp(Vec3 position) {
    if (!data_->registered) return false;
    NavWorld& w = NavWorld::get();
    // A destination still waiting for placement is dropped even if the placing below fails.
    data_->wantsDestination = false;
    if (!w.place(this, position)) return false;
    w.writePosition(this);
    return true;
}

Vec3 NavMeshAgent::nextPosition() const {
    NavWorld* w = NavWorld::existing();
    // Without a placement the corridor has no meaningful position, so the object's own is
    // returned.
    if (!w || !data_->placed) return transform()->position();
    return w->toWorld(data_->corridor.getPos());
}

void NavMeshAgent::onEnable() { NavWorld::get().add(this); }

void NavMeshAgent::onDisable() {
    if (NavWorld* w = NavWorld::existing()) w->remove(this);
}

} // namespace engine
