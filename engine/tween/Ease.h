#pragma once
// Easing curves for tweens: the standard family (linear, sine, quad, cubic, quart, quint,
// expo, circ, back, elastic, bounce, each in, out and in-out) and the flash family.
//
// Parameters (pass NaN, or leave them out, for the defaults):
// - Back: overshoot, default 1.70158.
// - Elastic: amplitude (default 1, at least 1) and period (default 0.3; 0.45 for in-out).
// - Flash family: the first parameter is the number of flashes (default 1), the second the
//   decay: 0 (default) keeps every flash at full height, d > 0 draws the value towards the
//   end value by the factor (1 - t)^d. The value runs 0 -> 1 -> 0 -> ... over n equal segments (n odd ends at 1,
//   n even ends back at 0); each segment is linear (Flash), quadratic in (InFlash), quadratic
//   out (OutFlash) or quadratic in-out (InOutFlash). With one flash they are linear, in-quad,
//   out-quad and in-out-quad.
#include <limits>

namespace engine {

enum class Ease {
    Unset,  // the app-wide default ease (Tweens::kDefaultEase, out-quad)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

class Easing {
public:
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();
    // The eased value of t in [0, 1]; 0 at 0 and 1 at 1 (except even flash counts).
    static float evaluate(Ease e, float t, float param1 = kDefault, float param2 = kDefault);
};

} // namespace engine
