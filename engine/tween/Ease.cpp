/*
 * Turns linear progress into eased progress with pure functions that keep no state. evaluate picks
 * the formula and calls helpers for the bounce, elastic and flash curves. NaN parameters select
 * the defaults. evaluate does not clamp t in general, so callers should pass a value from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas that meet at height 1, where the ball hits the floor. The second has its vertex
// at 1.5/d with height 0.75; half a unit of 1/d away it adds 7.5625 * (0.5/2.75)^2 = 0.25 and
// reaches 1 again.
float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float elastic(float t, float amp, float period, int kind) {
    // The decaying power of two never reaches zero, so both ends are pinned here.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (std::isnan(period) || period <= 0) period = kind == 2 ? 0.45f : 0.3f;
    // The phase shift that makes the sine cancel the constant at the end of the curve. Amplitude 1
    // gives a quarter period; amplitude 2 gives asin(0.5), a twelfth. Below 1 asin(1/amp) has no
    // value, hence the minimum.
    float s;
    if (std::isnan(amp) || amp < 1) {
        amp = 1;
        s = period / 4;
    } else {
        s = period / (2 * kPiF) * std::asin(1 / amp);
    }
    auto in = [&](float x) {
        x -= 1;
        return -(amp * std::pow(2.0f, 10 * x) * std::sin((x - s) * (2 * kPiF) / period));
    };
    if (kind == 0) return in(t);
    if (kind == 1) {
        return amp * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPiF) / period) + 1;
    }
    // in-out: the in curve on the first half, its mirror on the second.
    float x = t * 2;
    // Both halves give 0.5 at the middle, so the curve has no jump there.
    if (x < 1) return 0.5f * in(x);
    x -= 1;
    return 0.5f * (amp * std::pow(2.0f, -10 * x) * std::sin((x - s) * (2 * kPiF) / period)) + 1;
}

float flash(float t, float count, float decay, int kind) {
    if (t <= 0) return 0;
    // The count is rounded to a whole number of segments, so that the last one ends exactly at t =
    // 1.
    int n = (std::isnan(count) || count < 1) ? 1 : static_cast<int>(std::lround(count));
    float d = (std::isnan(decay) || decay < 0) ? 0 : decay;
    float endValue = (n % 2 == 1) ? 1.0f : 0.0f;
    if (t >= 1) return endValue;
    float s = t * static_cast<float>(n);
    int k = static_cast<int>(std::floor(s));
    float f = s - static_cast<float>(k);
    float e;
    switch (kind) {
    case 1: e = f * f; break;
    case 2: e = f * (2 - f); break;
    case 3: e = f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f); break;
    default: e = f; break;
    }
    // Odd segments run back down. With 4 flashes and t = 0.3125, s is 1.25, so k = 1, f = 0.25 and
    // a linear flash gives 0.75; decay 1 then scales it by 0.6875 to about 0.516.
    float v = (k % 2 == 0) ? e : 1 - e;
    // Decay draws the flashes towards the end value.
    if (d > 0) v = endValue + (v - endValue) * std::pow(1 - t, d);
    return v;
}

} // namespace

float Easing::evaluate(Ease e, float t, float p1, float p2) {
    switch (e) {
    case Ease::Unset:
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPiF / 2);
    case Ease::OutSine: return std::sin(t * kPiF / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPiF * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8 * t * t * t * t;
        float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16 * t * t * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u * u * u + 1;
    }
    // 2^-10 is about 0.001, not 0, so the expo curves need their end values returned explicitly.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
        return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // The max keeps a t slightly past the range from giving the square root a negative number,
    // which would yield NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::max(0.0f, 1 - u * u)); }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
        float u = 2 * t - 2;
        return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
    }
    case Ease::InElastic: return elastic(t, p1, p2, 0);
    case Ease::OutElastic: return elastic(t, p1, p2, 1);
    case Ease::InOutElastic: return elastic(t, p1, p2, 2);
    case Ease::InBack: {
        float s = std::isnan(p1) ? 1.70158f : p1;
        return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
        float s = std::isnan(p1) ? 1.70158f : p1;
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the overshoot is enlarged by 1.525 to keep the dip
        // near 10% of the full change, as in the one-sided curves.
        float s = (std::isnan(p1) ? 1.70158f : p1) * 1.525f;
        float x = t * 2;
        if (x < 1) return 0.5f * (x * x * ((s + 1) * x - s));
        x -= 2;
        return 0.5f * (x * x * ((s + 1) * x + s) + 2);
    }
    // The in curve is the out curve turned round in both time and value; in-out joins the two at
    // half scale.
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - outBounce(1 - 2 * t)) : 0.5f * outBounce(2 * t - 1) + 0.5f;
    case Ease::Flash: return flash(t, p1, p2, 0);
    case Ease::InFlash: return flash(t, p1, p2, 1);
    case Ease::OutFlash: return flash(t, p1, p2, 2);
    case Ease::InOutFlash: return flash(t, p1, p2, 3);
    }
    // A value outside the enum falls back to linear.
    return t;
}

} // namespace engine
