#pragma once
// A sphere collider around a local centre; the radius scales with the largest axis scale.
#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    QV_CLONABLE(SphereCollider)

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void buildShape(Vec3 scale, physics3d::ShapeParts& out) const override;
    Bounds shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const override;
    Vec3 localCenter() const override { return center_; }

private:
    float scaledRadius(Vec3 scale) const;
    Vec3 center_{};
    float radius_ = 0.5f;
};

} // namespace engine
