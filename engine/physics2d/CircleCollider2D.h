#pragma once
// A circle of a given radius (object units, scaled by the larger of the object's x and y
// scale) round the offset.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    QV_CLONABLE(CircleCollider2D)
    float radius() const { return radius_; }
    void setRadius(float r);
    void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
