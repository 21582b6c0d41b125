#pragma once
// Base of the 3D colliders. A collider takes part in the simulation while it is enabled and
// its object is active. It belongs to the nearest Rigidbody on its object or a parent; a
// collider without one is static (it may still be moved by its transform, and then meets the
// colliders it is moved into). A trigger collider does not push anything; it reports the
// colliders it overlaps. Pairs of colliders raise these callbacks on the components of both
// objects (and of the body's object where the collider sits on a child):
//
//   onTriggerEnter / onTriggerStay / onTriggerExit (Collider* other)    one side is a trigger
//   onCollisionEnter / onCollisionStay / onCollisionExit (Collision)     neither is
//
// Enter comes in the first fixed step the two touch, stay in every later step they still do,
// exit in the first step they no longer do. A fast body under continuous collision that
// reaches a collider and bounces off it within one step touches it in that step. A pair ends (with exit, to the sides still there)
// when a collider is disabled or deactivated or its layers stop colliding; a destroyed
// collider ends its pairs without a callback. Two solid colliders without bodies never meet.
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/physics3d/PhysicMaterial.h"

namespace engine {

class Rigidbody;
namespace physics3d {
class World;
struct ColliderData;
struct ShapeParts;
}  // namespace physics3d

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);  // the settings, not the simulation state
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // The surface material (nullptr: the default one).
    const PhysicMaterialPtr& sharedMaterial() const { return material_; }
    void setSharedMaterial(PhysicMaterialPtr m) { material_ = std::move(m); }
    const PhysicMaterialPtr& material() const { return material_; }
    void setMaterial(PhysicMaterialPtr m) { material_ = std::move(m); }

    // The body this collider belongs to, or nullptr (static, or not in the simulation).
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider; empty (all zero) while it is disabled.
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;

protected:
    friend class physics3d::World;
    // The subclass's shape in world scale (scale: the object's lossy scale), centred on the
    // collider's own centre.
    virtual void buildShape(Vec3 scale, physics3d::ShapeParts& out) const = 0;
    // The subclass's world bounds for a collider centre at (position, rotation).
    virtual Bounds shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const = 0;
    // The shape's centre in the object's local space.
    virtual Vec3 localCenter() const { return {}; }
    // Subclasses call this when their geometry changes.
    void geometryChanged();

private:
    std::unique_ptr<physics3d::ColliderData> data_;
    bool isTrigger_ = false;
    PhysicMaterialPtr material_;
};

} // namespace engine
