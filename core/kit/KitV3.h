#pragma once
// Small vector helpers.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Kit {

class KitV3 {
public:
    static engine::Vec3 Same(float xyz) { return {xyz, xyz, xyz}; }
    static engine::Vec3 Same(int xyz) { return Same(static_cast<float>(xyz)); }

    // Logs "x: {0} y: {1} z: {2}" with the three components; returns the vector unchanged.
    static engine::Vec3 _Print(engine::Vec3 v);

    // The camera's screen-to-world conversion of v (screen pixels, z the distance in front
    // of the camera), and its x and y. A missing camera gives v unchanged.
    static engine::Vec3 _GetWorldPointV3(engine::Vec3 v, const engine::Camera* cam);
    static engine::Vec2 _GetWorldPointV2(engine::Vec3 v, const engine::Camera* cam);
};

}  // namespace Kit
