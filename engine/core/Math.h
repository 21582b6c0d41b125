/*
 * Does float arithmetic for geometry, rotation and colour on plain values, with no shared state
 * and no required order of calls. Rotations are built from degrees by angleAxis and euler, or from
 * a direction by lookRotation; operator* combines them and applies them to a Vec3, and eulerAngles
 * reads them back as degrees. Normalizing a near-zero vector gives the zero vector and normalizing
 * a zero quaternion gives identity, and lookRotation tests for that zero vector to spot unusable
 * input. The lerp and slerp functions use t as given, so a caller that wants no extrapolation
 * limits it first, for example with clamp01.
 */
#pragma once
// Small vector, quaternion and colour types with the conventions the app relies on:
// world y up, Euler angles in degrees applied Z, then X, then Y.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float sqrLength() const { return x * x + y * y; }
    // At or below a length of 1e-5 the result is the zero vector, not a unit vector, which avoids
    // dividing by almost nothing.
    Vec2 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t outside 0..1 extrapolates: from x 0 to x 10 with t 1.5 gives 15.
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands on the z = 0
    // plane.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vec3{}; }
    static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    // The axis need not be unit length, but it must be longer than 1e-5 to survive normalizing. A
    // quaternion stores half the angle: 90 degrees about y gives h = 45 degrees and {0, 0.7071, 0,
    // 0.7071}.
    static Quat angleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation by Z, then X, then Y (degrees).
    static Quat euler(float ex, float ey, float ez) {
        // In a product the right-hand rotation acts first, so the Z turn is written last.
        // Reordering the factors changes the meaning of all Euler angles.
        return angleAxis(ey, {0, 1, 0}) * angleAxis(ex, {1, 0, 0}) * angleAxis(ez, {0, 0, 1});
    }
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    // a * b turns by b and then by a. The order matters, since the product is not commutative.
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v by two cross products instead of a full q * v * inverse product, which holds for a
    // unit quaternion only. A turn of 90 degrees about y takes {0, 0, 1} to t = {1.4142, 0, 0},
    // then to {0, 0, 1} + {1, 0, 0} + {0, 0, -1} = {1, 0, 0}.
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    // Divides the conjugate by the squared length, so it also inverts quaternions that are not
    // unit length. The zero quaternion yields identity.
    Quat inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return {};
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quat normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 0 ? Quat{x / n, y / n, z / n, w / n} : Quat{};
    }
    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const {
        Quat q = normalized();
        float sinx = 2 * (q.w * q.x - q.y * q.z);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sinx = std::clamp(sinx, -1.0f, 1.0f);
        float ex, ey, ez;
        // With the X angle near 90 or -90 degrees the Y and Z turns share one axis and cannot be
        // told apart. The whole turn is then given to Y with Z at 0, and X snaps to the exact
        // right angle from about 0.8 degrees away.
        if (std::fabs(sinx) > 0.9999f) {
            ex = std::copysign(kPi / 2, sinx);
            ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
            ez = 0;
        } else {
            ex = std::asin(sinx);
            ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
            ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
        }
        // fmod keeps the sign, so -90 becomes 270. Values from 359.9995 up become 0, so that noise
        // such as -0.0001 does not read as almost a full turn.
        auto wrap = [](float d) { d = std::fmod(d, 360.0f); if (d < 0) d += 360.0f; if (d >= 359.9995f) d = 0; return d; };
        return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
    }
    static float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations: 2 acos |dot|, and 0 for rotations closer
    // than the dot's 0.999999 (so nearly equal rotations count as equal).
    static float angle(const Quat& a, const Quat& b) {
        // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps acos in its
        // domain.
        const float d = std::min(std::fabs(dot(a, b)), 1.0f);
        return d > 0.999999f ? 0.0f : 2 * std::acos(d) * kRad2Deg;
    }
    static Quat slerp(Quat a, Quat b, float t) {
        float d = dot(a, b);
        // Flipping the sign of b keeps its rotation but makes the blend take the shorter way
        // round.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // For rotations less than about 3.6 degrees apart sin(th) nears 0, and the division below
        // would lose precision. A normalized straight blend is practically the same there.
        if (d > 0.9995f) {
            return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
    // Compares components exactly, so q and -q differ here although angle() gives 0 for them.
    bool operator==(const Quat&) const = default;
};

inline Quat Quat::lookRotation(Vec3 f, Vec3 up) {
    f = f.normalized();
    if (f.sqrLength() < 1e-10f) return {};
    Vec3 r = Vec3::cross(up, f).normalized();
    // The cross product vanishes when forward is parallel to up, as when looking straight up with
    // the default up; world x then serves as the right axis.
    if (r.sqrLength() < 1e-10f) r = {1, 0, 0};
    Vec3 u = Vec3::cross(f, r);
    // The right, up and forward axes are the columns of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is large enough, so the divisor s stays well
    // away from 0. Facing {0, 0, -1} gives diagonal -1, 1, -1 and trace -1, so the m11 branch runs
    // with s = 4 and yields {0, 1, 0, 0}, a half turn about y.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Hue, saturation and brightness, each 0..1 (hue 0 red, 1/3 green, 2/3 blue), of the
    // colour's red, green and blue; a grey has hue and saturation 0. Alpha is not part of it.
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
        v = mx;
        s = mx > 0 ? d / mx : 0;
        if (d <= 0) {
            h = 0;
            return;
        }
        // Hue is counted in sixths of the circle from the strongest channel: red at 0, green at 2,
        // blue at 4.
        if (mx == c.r) h = (c.g - c.b) / d;
        else if (mx == c.g) h = 2 + (c.b - c.r) / d;
        else h = 4 + (c.r - c.g) / d;
        h /= 6;
        // Reds that lean to blue come out negative: {1, 0, 0.5} gives -0.083, which wraps to
        // 0.917.
        if (h < 0) h += 1;
    }
    // The opaque colour of a hue (wrapped into 0..1), saturation and brightness.
    static Color HSVToRGB(float h, float s, float v) {
        h = std::fmod(h, 1.0f);
        if (h < 0) h += 1;
        // i is the sixth of the colour circle and f the position within it. Hue 0.25 with s = v =
        // 1 gives i = 1, f = 0.5, q = 0.5 and the colour {0.5, 1, 0}.
        const float i = std::floor(h * 6), f = h * 6 - i;
        const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
        // A tiny negative hue can round to exactly 1 after wrapping, making i 6; the remainder
        // brings it back to the red sector.
        switch (static_cast<int>(i) % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
        }
    }
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is relative with a floor of 1e-6: about 0.001 for values near 1000, and 1e-6 for
// values near 0.
inline bool approximately(float a, float b) { return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f); }

} // namespace engine
