#pragma once
// A capsule filling a box of the given size: round ends of half the narrow side, along the
// direction (vertical by default).
#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    QV_CLONABLE(CapsuleCollider2D)
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);
    void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace engine
