/*
 * Ties a collider component to the physics world: enabling adds it, disabling or destroying
 * removes it, and a changed setting marks it dirty there. The registered and dirty flags in data_
 * decide whether the simulation's record of the owning body can be used or the object hierarchy
 * must be searched.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

using physics3d::World;

Collider::Collider() : data_(std::make_unique<physics3d::ColliderData>()) {}

// The copy gets a simulation record of its own, but shares the material object with the source.
Collider::Collider(const Collider& o)
    : Component(o), data_(std::make_unique<physics3d::ColliderData>()), isTrigger_(o.isTrigger_), material_(o.material_) {}

Collider::~Collider() {
    if (data_->registered)
        if (World* w = World::existing()) w->remove(this);
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    geometryChanged();
}

void Collider::geometryChanged() {
    if (!data_->registered) return;
    if (World* w = World::existing()) w->markDirty(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (data_->registered && !data_->dirty) return data_->body;
    // Not simulated yet: the body it will belong to.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* b = g->getComponent<Rigidbody>()) return b->isActiveAndEnabled() ? b : nullptr;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return {};
    Transform* t = transform();
    Quat r = t->rotation();
    Vec3 s = t->lossyScale();
    return shapeBounds(t->position() + r * Vec3::scale(localCenter(), s), r, s);
}

void Collider::onEnable() { World::get().add(this); }

void Collider::onDisable() {
    if (World* w = World::existing()) w->remove(this);
}

}  // namespace engine
