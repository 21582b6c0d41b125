#include "core/kit/KitV3.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"

namespace Kit {

engine::Vec3 KitV3::_Print(engine::Vec3 v) {
    engine::Log::info(engine::Log::format("x: {0} y: {1} z: {2}",
                                          {KitFormat::number(v.x), KitFormat::number(v.y), KitFormat::number(v.z)}));
    return v;
}

}  // namespace Kit
