#pragma once
// 2D physics on Box2D: settings, the layer collision matrix and the queries.
//
// Worlds. Every scene has its own world, stepped once per fixed step (0.02 s, after the
// components' fixedUpdate; time scale 0 stops it) in the order the worlds were made.
// setGravity/gravity act on the world of the scene being built, else the active scene, so a
// game's gravity goes with its scene. The same inputs give the same motion on every run.
//
//   Physics2D::setGravity({0, -20});
//   Physics2D::ignoreLayerCollision(LayerMask::nameToLayer("Ghost"), 0);
//   RaycastHit2D hit = Physics2D::raycast(origin, Vec2{0, -1}, 5, LayerMask::getMask("Water"));
//   if (hit) hit.collider->gameObject()->...;
//   Collider2D* top = Physics2D::overlapPoint(worldPoint);        // topmost one
//   auto hits = Physics2D::circleCastAll(p, 0.5f, dir, 3);         // nearest first
//   RaycastHit2D pick = Physics2D::getRayIntersection(cam->screenPointToRay(screen), 20, mask);
//
// Queries see every world and the transforms as they are now (objects moved since the last
// step are brought up to date first). Masks are layer masks; triggers are hit while
// queriesHitTriggers is on; a ray or cast that starts inside a collider hits it at distance
// 0 (normal: minus the direction) while queriesStartInColliders is on.
// Overlap queries that return one collider return the topmost: the one whose renderer (on
// its object, else the first in its children) draws on the highest sorting layer, then the
// highest sorting order, then nearest the camera (smallest z), then the newest collider;
// colliders without a renderer come below all others. The "All" variants return every hit
// in that order; rays and casts return hits nearest first (ties: the older collider first).
//
// Contacts. After a step the world's touching pairs are compared with the last step's:
// new pairs raise enter, lasting ones stay (every step), ended ones exit; triggers as
// onTrigger*2D(other), solid pairs as onCollision*2D(Collision2D). Box2D pairs nothing but
// dynamic bodies; the world's own overlap pass adds the pairs of kinematic bodies and of
// static colliders moved by their transform, against static colliders and each other, so a
// tween-moved body crossing a static trigger raises its events too. A step's pairs are
// collected first and dispatched after: exits, then enters, then stays, each in the order of
// the older collider's creation; side A's components hear first, then side B's (on the
// collider's object, then its body's object). A handler sees what earlier handlers changed.
// Disabling a collider, deactivating its object or destroying it ends its contacts: the
// sides that are still active and not being destroyed hear one exit, at once (or right after
// the current callback). Components of an object being destroyed hear nothing more, and no
// callback is ever given a destroyed collider.
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider2D;
class PhysicsScene2D;
class Scene;

class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t IgnoreRaycastLayer = 1u << Layers::IgnoreRaycast;
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float kInfinity = 1e30f;

    // --- Settings (the engine reset puts them back) -------------------------------------
    static Vec2 gravity();
    static void setGravity(Vec2 g);
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static bool queriesHitTriggers;       // true
    static bool queriesStartInColliders;  // true
    static bool autoSimulation;           // true: the fixed step steps the worlds
    static int velocityIterations;        // 8
    static int positionIterations;        // 3
    // Collider outlines over the window's picture: DebugLines::visible (F3 in the window).

    // The world of a scene (nullptr: the scene being built, else the active scene).
    static PhysicsScene2D* physicsScene(Scene* scene = nullptr);

    // --- Layers --------------------------------------------------------------------------
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t getLayerCollisionMask(int layer);
    static void setLayerCollisionMask(int layer, uint32_t mask);
    static const CollisionMatrix& collisionMatrix();

    // --- Stepping ------------------------------------------------------------------------
    // Steps every world once (what the fixed step does while autoSimulation is on).
    static void simulate(float step);
    // Brings the worlds up to date with transforms moved since the last step.
    static void syncTransforms();

    // --- Queries -------------------------------------------------------------------------
    static Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    // angle in degrees
    static Collider2D* overlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  uint32_t layerMask = DefaultRaycastLayers);

    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    static RaycastHit2D circleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                   uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> circleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = kInfinity,
                                                   uint32_t layerMask = DefaultRaycastLayers);
    static RaycastHit2D boxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> boxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance = kInfinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    // A 3D ray (a camera's screenPointToRay) against the colliders, each lying in the plane
    // z = its object's z; distance is along the ray. Nearest first.
    static RaycastHit2D getRayIntersection(const Ray& ray, float distance = kInfinity,
                                           uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           uint32_t layerMask = DefaultRaycastLayers);

    // The order overlap queries use: true when a is above b.
    static bool drawsAbove(const Collider2D* a, const Collider2D* b);

    // Registers the step hook (idempotent; colliders and bodies call it).
    static void install();
};

} // namespace engine
