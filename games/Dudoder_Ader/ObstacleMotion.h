#pragma once
// How an obstacle moves: a saw's blade turns (_spinner, degrees per second), and a moving
// obstacle swings to and fro by _travel (local units) from where it was placed, _travelSeconds
// each way, for ever. The movement dies with the obstacle.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quorvel_DudoderAder {

class ObstacleMotion : public engine::Component {
public:
    QV_CLONABLE(ObstacleMotion)

    engine::Ref<engine::Transform> _spinner;
    float _spinSpeed = 0;
    engine::Vec3 _travel{};
    float _travelSeconds = 1;

    void start() override;
    void update() override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    engine::Tween _swing;
    float _angle = 0;
};

} // namespace Quorvel_DudoderAder
