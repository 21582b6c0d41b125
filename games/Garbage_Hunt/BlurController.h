#pragma once
// The water tint: from the start colour to _endColor with the pollution, interpolated in
// hue, saturation and value (values above 1 allowed) and alpha apart, tweened over _duration.
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Quorvel_GarbageHunt {

class BlurController : public engine::Component {
public:
    QV_CLONABLE(BlurController)
    engine::Color _endColor{0.35f, 0.4f, 0.2f, 0.95f};
    float _duration = 0.1f;
    engine::Ref<engine::Renderer> _renderer;

    void awake() override;
    void onDestroy() override;
    void ResetAmount();
    void SetAmount(float percentage);
    // The tint for a pollution share (clamped to 0..1).
    engine::Color TintFor(float percentage) const;
    engine::Color CurrentColor() const;

private:
    engine::Color _startColor{};
    float _h1 = 0, _s1 = 0, _v1 = 0, _h2 = 0, _s2 = 0, _v2 = 0;
    engine::Tween _blurTween;
};

} // namespace Quorvel_GarbageHunt
