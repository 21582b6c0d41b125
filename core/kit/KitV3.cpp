/*
 * Logs a vector and turns screen points into world points, with the missing-camera case handled in
 * one function.
 */
#include "core/kit/KitV3.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Kit {

engine::Vec3 KitV3::_Print(engine::Vec3 v) {
    engine::Log::info(engine::Log::format("x: {0} y: {1} z: {2}",
                                          {KitFormat::number(v.x), KitFormat::number(v.y), KitFormat::number(v.z)}));
    return v;
}

engine::Vec3 KitV3::_GetWorldPointV3(engine::Vec3 v, const engine::Camera* cam) {
    return cam ? cam->screenToWorldPoint(v) : v;
}

// Goes through _GetWorldPointV3, so a null cam gives the x and y of v itself.
engine::Vec2 KitV3::_GetWorldPointV2(engine::Vec3 v, const engine::Camera* cam) {
    return _GetWorldPointV3(v, cam).xy();
}

}  // namespace Kit
