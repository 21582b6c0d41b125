#pragma once
// A rectangle of a given size (object units, scaled by the object), centred on the offset.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    QV_CLONABLE(BoxCollider2D)
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
