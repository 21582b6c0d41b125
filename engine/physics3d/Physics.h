#pragma once
// The 3D physics world: one per engine, stepped in every fixed step (after the components'
// fixedUpdate) and reset with the engine. Queries see the colliders as they are at the time
// of the call (pending changes and moved transforms are applied first).
//
//   RaycastHit hit;
//   if (Physics::raycast(camera->screenPointToRay(p), hit, 100, LayerMask::getMask("Tiles")))
//       hit.collider->gameObject()...
//   for (auto& h : Physics::sphereCastAll(origin, 0.3f, {0, -1, 0}, 1)) ...
//   Physics::ignoreLayerCollision(0, 2);   // pairs of layers 0 and 2 end (exit) and stop meeting
//
// Hits of raycastAll and sphereCastAll come nearest first; colliders that a sphere cast
// overlaps at its start come first, with distance 0, point (0, 0, 0) and the normal opposite
// to the direction. A ray starting inside a collider does not hit it.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr uint32_t IgnoreRaycastLayer = 1u << Layers::IgnoreRaycast;
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr uint32_t AllLayers = LayerMask::Everything;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vec3 gravity();
    static void setGravity(Vec3 g);  // (0, -9.81, 0) by default
    // Whether queries report trigger colliders by default (true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);

    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = Infinity,
                                                 uint32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 uint32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix of the 3D world (all pairs collide by default). Changes take
    // effect in the next step: pairs switched off end with exit, pairs switched on start
    // again with enter where the colliders overlap.
    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);
    static CollisionMatrix& collisionMatrix();

    // Applies moved transforms and pending changes to the simulation now.
    static void syncTransforms();
    // Runs one step of the world at once (tests and tools; the engine steps it itself).
    static void simulate(float step);
};

} // namespace engine
