#pragma once
// A box collider: size in the object's local units, around a local centre.
#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    QV_CLONABLE(BoxCollider)

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

protected:
    void buildShape(Vec3 scale, physics3d::ShapeParts& out) const override;
    Bounds shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const override;
    Vec3 localCenter() const override { return center_; }

private:
    Vec3 center_{};
    Vec3 size_{1, 1, 1};
};

} // namespace engine
