#pragma once
// The trash can. While Open (the food area sets it each frame a dragged food hovers over
// the can) its two lid halves fold away at 2 / duration per second and the open sound plays
// once; Open is cleared by the can's own step, so it stays open only while the food area
// keeps setting it. Closed again, the lid folds back and the close sound plays. After the
// frame's updates the can also sounds every change of Open since the frame before.
//
// The can's step must run before the food area's in a frame (the scene adds it first):
// then Open, as the food area leaves it, is what the step after the updates sees.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvel_ZiruzErozoro {

class TrashCan : public engine::Component {
public:
    engine::Ref<engine::Transform> _topLid;
    engine::Ref<engine::Transform> _botLid;
    float duration = 0.3f;
    bool Open = false;
    bool _wasOpen = false;
    bool _audioPlayed = false;

    // 1 closed, 0 open: the vertical scale of both lid halves.
    float LidValue() const { return _lidValue; }
    void setLidValue(float value);

    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    float _lidValue = 1;
};

} // namespace Quorvel_ZiruzErozoro
