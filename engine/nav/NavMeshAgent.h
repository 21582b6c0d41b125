#pragma once
// A navigation agent: moves its object over the navigation mesh to a destination, along the
// shortest path, at `speed` (settable at any time) with `acceleration`, braking to stop at
// `stoppingDistance`, steering around other agents. It is stepped in every fixed step.
//
// Avoidance priority: 0 (most important) .. 99 (least), 50 by default. An agent steers around
// and gives way to agents whose number is no higher than its own and ignores those with a
// higher number (they go round it), so raising an agent's number makes it yield.
//
// An enabled agent is placed at the mesh point nearest its object (at once when the mesh
// exists, else as soon as one is baked). Moving its transform by hand places it again there.
// With updatePosition off the agent moves without moving its object (see nextPosition());
// with updateRotation it turns its object towards its motion at angularSpeed (in x-z about y
// so that +z faces the motion; in x-y about z so that +y does); with updateUpAxis it sets its
// object's height (y in x-z, z in x-y) to the mesh's, otherwise leaves it as it is.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace nav {
class NavWorld;
struct AgentData;
}  // namespace nav

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& o);  // the settings, not the path
    ~NavMeshAgent() override;
    QV_CLONABLE(NavMeshAgent)

    float speed = 3.5f;
    float angularSpeed = 120;  // degrees per second
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50;
    bool isStopped = false;  // stops (braking) while set; the path is kept
    bool updatePosition = true;
    bool updateRotation = true;
    bool updateUpAxis = true;

    // Plans the path to the mesh point nearest target; false when the agent or the target is
    // not on the mesh. An unplaced agent keeps the destination for when it is placed.
    bool setDestination(Vec3 target);
    Vec3 destination() const;
    void resetPath();
    bool hasPath() const;
    bool pathPending() const { return false; }  // paths are planned at once
    // The distance left along the path (0 without one).
    float remainingDistance() const;
    Vec3 velocity() const;         // world units per second
    Vec3 desiredVelocity() const;  // where the path (and avoidance aside) would take it
    bool isOnNavMesh() const;
    // Puts the agent at the mesh point nearest position (dropping its path).
    bool warp(Vec3 position);
    // Where the simulation has the agent (its object's position while updatePosition is on).
    Vec3 nextPosition() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class nav::NavWorld;
    std::unique_ptr<nav::AgentData> data_;
};

} // namespace engine
