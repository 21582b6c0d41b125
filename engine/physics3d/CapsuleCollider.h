#pragma once
// A capsule collider: a cylinder with half-sphere ends along a local axis (direction 0 = x,
// 1 = y, 2 = z); height is the whole length, ends included (never less than the diameter).
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    QV_CLONABLE(CapsuleCollider)

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    void buildShape(Vec3 scale, physics3d::ShapeParts& out) const override;
    Bounds shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const override;
    Vec3 localCenter() const override { return center_; }

private:
    // World radius and distance between the two end centres.
    void scaled(Vec3 scale, float& radius, float& segment) const;
    Vec3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
