/*
 * Stateless arithmetic that lets one templated plugin animate several value types. A plugin builds
 * a relative end with add, measures the step of an incremental loop with sub, and writes lerp
 * results, so the operations of a type must agree: add(a, sub(b, a)) should give b, within
 * rounding.
 */
#pragma once
// Value arithmetic for generic tweens: interpolation, offsets, distance and snapping for
// each value type a property tween can animate (float, double, int, Vec2, Vec3, Color).
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Declared without a body, so a value type that has no specialization fails to compile instead of
// animating wrongly.
template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    // t is not clamped, so an overshooting ease passes the end: from 10 to 20 at t = 1.1 gives 21.
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float add(float a, float b) { return a + b; }
    static float sub(float a, float b) { return a - b; }
    static float distance(float a, float b) { return std::fabs(b - a); }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float snap(float v) { return std::round(v); }
};

template <>
struct TweenTraits<double> {
    static double lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double add(double a, double b) { return a + b; }
    static double sub(double a, double b) { return a - b; }
    // Narrowed to float because speed-based timing takes its distance as a float for every type.
    static float distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
    static double snap(double v) { return std::round(v); }
};

// Integers (counters) are interpolated in double precision and rounded to the nearest.
template <>
struct TweenTraits<int> {
    static int lerp(int a, int b, float t) {
        // Widening b first keeps the difference from overflowing int. From 0 to 3 at t = 0.5 gives
        // 1.5, which rounds to 2.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
    }
    static int add(int a, int b) { return a + b; }
    static int sub(int a, int b) { return a - b; }
    static float distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
    // Already whole, so there is nothing to round.
    static int snap(int v) { return v; }
};

template <>
struct TweenTraits<Vec2> {
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vec2 add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 sub(Vec2 a, Vec2 b) { return a - b; }
    // Straight-line length, so a speed applies along the path and not to each axis.
    static float distance(Vec2 a, Vec2 b) { return (b - a).length(); }
    static Vec2 snap(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenTraits<Vec3> {
    static Vec3 lerp(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vec3 add(Vec3 a, Vec3 b) { return a + b; }
    static Vec3 sub(Vec3 a, Vec3 b) { return a - b; }
    static float distance(Vec3 a, Vec3 b) { return (b - a).length(); }
    static Vec3 snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

// Colours interpolate every channel, alpha included, without clamping (eases may overshoot).
template <>
struct TweenTraits<Color> {
    static Color lerp(Color a, Color b, float t) { return Color::lerp(a, b, t); }
    static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    // Treats the four channels as one 4D vector, so a change in alpha alone still has a length.
    static float distance(Color a, Color b) {
        float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }
    // Left as it is: whole numbers would reduce fractional channels to steps of 1.
    static Color snap(Color v) { return v; }
};

} // namespace engine
