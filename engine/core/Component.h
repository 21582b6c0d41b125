#pragma once
// Component: behaviour attached to a scene object, with the engine's lifecycle hooks.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

using RoutineId = unsigned long long;

struct EngineInternals;
class Component : public Object {
    friend struct EngineInternals;
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override;

    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    const std::string& name() const;
    // The object's tag ("Untagged" by default), as handlers ask a collider they are given.
    const std::string& tag() const;
    bool compareTag(const std::string& t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics callbacks (delivered by the physics modules).
    virtual void onTriggerEnter2D(Collider2D*) {}
    virtual void onTriggerStay2D(Collider2D*) {}
    virtual void onTriggerExit2D(Collider2D*) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter(Collider*) {}
    virtual void onTriggerStay(Collider*) {}
    virtual void onTriggerExit(Collider*) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    // Rendering visibility callbacks (delivered by the render module).
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    // Routines run while this component's object is alive and active in the hierarchy.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Delayed and repeating invocations (scaled time), skipped once this component is gone.
    RoutineId invoke(float delay, std::function<void()> fn);
    RoutineId invokeRepeating(float delay, float rate, std::function<void()> fn);
    void cancelInvoke(RoutineId id);
    void cancelAllInvokes();

    // Copy for templates (instantiate). Components that can be part of a template
    // override this with QV_CLONABLE(ClassName).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // After a template tree is copied, fix references that pointed inside the template.
    virtual void remapAfterClone(const std::function<Object*(Object*)>& /*remap*/) {}

    template <class T>
    T* getComponent() const;

    // Whether the engine should drive this component's per-frame hooks.
    virtual bool isBehaviour() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    GameObject* go_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool pendingStart_ = false;
    int registryIndex_ = -1;

public:
    // Engine bookkeeping: routines running on this component.
    int routineCount_ = 0;
};

#define QV_CLONABLE(Type) \
    std::unique_ptr<::engine::Component> clone() const override { return std::make_unique<Type>(*this); }

} // namespace engine
