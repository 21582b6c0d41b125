/*
 * Builds small 3D scenes for physics tests and records the callbacks their objects receive. A test
 * makes colliders with box or sphere, passes one to body if it needs a rigidbody and to recorder
 * if its events matter, then drives frames with runSteps and reads the log. The helpers return
 * plain pointers to components that live on game objects, so a pointer must not be used once its
 * object has been destroyed or the engine reset.
 */
#pragma once
// Shared helpers of the 3D physics tests: a headless runtime, objects with colliders and
// bodies, and a component that records the physics callbacks it receives.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

// Logs "<kind> <other object's name>" for each callback, e.g. "TriggerEnter floor".
struct PhysicsRecorder : engine::Component {
    // Names are stored as text in order of arrival, so entries stay readable after the other
    // object is destroyed.
    std::vector<std::string> log;
    std::vector<engine::Collision> collisions;  // enter callbacks' data
    std::function<void(engine::Collider*)> onEnterTrigger;
    std::function<void(const engine::Collision&)> onEnterCollision;

    void onTriggerEnter(engine::Collider* o) override {
        log.push_back("TriggerEnter " + o->name());
        // The hook runs last because it may disable or destroy either object; by then the name is
        // already in the log.
        if (onEnterTrigger) onEnterTrigger(o);
    }
    void onTriggerStay(engine::Collider* o) override { log.push_back("TriggerStay " + o->name()); }
    void onTriggerExit(engine::Collider* o) override { log.push_back("TriggerExit " + o->name()); }
    void onCollisionEnter(const engine::Collision& c) override {
        log.push_back("CollisionEnter " + c.gameObject->name());
        collisions.push_back(c);
        if (onEnterCollision) onEnterCollision(c);
    }
    void onCollisionStay(const engine::Collision& c) override { log.push_back("CollisionStay " + c.gameObject->name()); }
    void onCollisionExit(const engine::Collision& c) override { log.push_back("CollisionExit " + c.gameObject->name()); }

    int count(const std::string& entry) const {
        int n = 0;
        // Whole entries are compared, so "TriggerEnter b" does not count "TriggerEnter b1".
        for (auto& l : log) n += l == entry;
        return n;
    }
    // The log without stay entries.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.find("Stay") == std::string::npos) out.push_back(l);
        return out;
    }
};

class Physics3DFixture : public EngineFixture {
protected:
    engine::GameObject* object(const std::string& name, engine::Vec3 at) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at);
        return g;
    }
    engine::BoxCollider* box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger = false) {
        auto* c = object(name, at)->addComponent<engine::BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return c;
    }
    engine::SphereCollider* sphere(const std::string& name, engine::Vec3 at, float radius, bool trigger = false) {
        auto* c = object(name, at)->addComponent<engine::SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    // The rigidbody goes on the same object as the given component; for a collider on a child, add
    // the body to the parent directly.
    static engine::Rigidbody* body(engine::Component* c, bool kinematic = false) {
        auto* b = c->gameObject()->addComponent<engine::Rigidbody>();
        b->setIsKinematic(kinematic);
        return b;
    }
    static PhysicsRecorder* recorder(engine::Component* c) { return c->gameObject()->addComponent<PhysicsRecorder>(); }
    // Fixed steps taken since the runtime started.
    static int fixedSteps() { return static_cast<int>(std::lround(engine::Time::fixedTime / engine::Time::fixedDeltaTime)); }
    // Frames until n more fixed steps have run.
    void runSteps(int n) {
        // The target is read from the fixed clock because a frame need not run exactly one fixed
        // step. The loop ends only if frames advance that clock, so do not call this with time
        // stopped.
        int until = fixedSteps() + n;
        while (fixedSteps() < until) step();
    }
};

} // namespace qtest
