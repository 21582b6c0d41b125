#pragma once
// Surface properties of a collider: friction and bounciness, and how two touching surfaces
// combine theirs. Shared between colliders through a shared_ptr; a collider without one uses
// the default (friction 0.6, no bounce, both averaged).
//
// The solver has one friction coefficient per contact: dynamicFriction. When the two
// surfaces ask for different combine modes, the stronger one wins, in the order Average,
// Minimum, Multiply, Maximum.
#include <memory>

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    PhysicMaterial(float friction, float bounce) : dynamicFriction(friction), staticFriction(friction), bounciness(bounce) {}

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0 (no bounce) .. 1 (keeps all its speed)
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
        PhysicMaterialCombine m = static_cast<int>(ma) > static_cast<int>(mb) ? ma : mb;
        switch (m) {
            case PhysicMaterialCombine::Minimum: return a < b ? a : b;
            case PhysicMaterialCombine::Multiply: return a * b;
            case PhysicMaterialCombine::Maximum: return a > b ? a : b;
            case PhysicMaterialCombine::Average: break;
        }
        return (a + b) * 0.5f;
    }
};

using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

} // namespace engine
