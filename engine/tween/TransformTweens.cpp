/*
 * Builds tweens for a Transform by pairing functions that read and write one property with the
 * general factories in Tweens. Jumps, look-at turns and paths need more than a start and an end
 * value, so they are plugins: start reads the transform and prepares the motion, apply writes the
 * pose for an eased t, and distance reports the size of the change. start must run before the
 * other two. The functions and plugins hold raw Transform pointers, so the transform must outlive
 * every call made through them.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Each getter reads the transform when it is called, not when the tween is created, so a tween can
// take its start value late.
std::function<Vec3()> posGet(Transform* t) { return [t] { return t->position(); }; }
std::function<void(Vec3)> posSet(Transform* t) { return [t](Vec3 v) { t->setPosition(v); }; }
std::function<Vec3()> localPosGet(Transform* t) { return [t] { return t->localPosition(); }; }
std::function<void(Vec3)> localPosSet(Transform* t) { return [t](Vec3 v) { t->setLocalPosition(v); }; }
std::function<Vec3()> scaleGet(Transform* t) { return [t] { return t->localScale(); }; }
std::function<void(Vec3)> scaleSet(Transform* t) { return [t](Vec3 v) { t->setLocalScale(v); }; }
std::function<Quat()> rotGet(Transform* t) { return [t] { return t->rotation(); }; }
std::function<void(Quat)> rotSet(Transform* t) { return [t](Quat q) { t->setRotation(q); }; }
std::function<Quat()> localRotGet(Transform* t) { return [t] { return t->localRotation(); }; }
std::function<void(Quat)> localRotSet(Transform* t) { return [t](Quat q) { t->setLocalRotation(q); }; }

Tween snapped(Tween t, bool snapping) {
    if (snapping) t.setSnapping(true);
    return t;
}

// Euler offsets from the local rotation at the start (punches and shakes of rotations).
std::pair<std::function<Vec3()>, std::function<void(Vec3)>> eulerOffset(Transform* t) {
    // Shared by both functions. The getter stores the current rotation here and reports a zero
    // offset, so it must be called before the setter; an offset back at zero restores the stored
    // rotation.
    auto base = std::make_shared<Quat>();
    return {[t, base] {
                *base = t->localRotation();
                return Vec3{};
            },
            [t, base](Vec3 e) { t->setLocalRotation(*base * Quat::euler(e)); }};
}

// Moves in a straight line to the end and adds equal parabolic hops on y.
class JumpPlugin : public TweenPlugin {
public:
    JumpPlugin(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float power, int jumps)
        : get_(std::move(g)), set_(std::move(s)), endArg_(end), power_(power), jumps_(std::max(1, jumps)) {}
    void start(bool relative) override {
        v0_ = get_();
        // endArg_ stays as given and end_ is worked out from it, so another start can use a new
        // starting point.
        end_ = relative ? v0_ + endArg_ : endArg_;
    }
    void apply(float t) override {
        Vec3 v = Vec3::lerp(v0_, end_, t);
        // At the ends, and when an ease overshoots, only the straight line counts, so the landing
        // is exact.
        if (t > 0 && t < 1) {
            float s = t * static_cast<float>(jumps_);
            float f = s - std::floor(s);
            // 4f(1 - f) peaks at 1 in the middle of a hop, so power is the hop's height. With 2
            // jumps, t = 0.25 gives f = 0.5 and the full height, while t = 0.5 gives f = 0 and
            // touches the line.
            v.y += power_ * 4 * f * (1 - f);
        }
        if (snapping_) v = TweenTraits<Vec3>::snap(v);
        set_(v);
    }
    // Measures the straight line only, without the hops.
    float distance() const override { return (end_ - v0_).length(); }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 endArg_, v0_, end_;
    float power_;
    int jumps_;
};

// Turns towards a point. The direction is taken once at the start, so later movement of the
// transform does not change the target rotation.
class LookAtPlugin : public TweenPlugin {
public:
    LookAtPlugin(Transform* t, Vec3 point, Vec3 up) : t_(t), point_(point), up_(up) {}
    void start(bool) override {
        q0_ = t_->rotation();
        Vec3 dir = point_ - t_->position();
        // A point at the transform's own position gives no direction; the rotation then stays as
        // it is.
        end_ = dir.sqrLength() > 1e-10f ? Quat::lookRotation(dir, up_) : q0_;
    }
    void apply(float t) override { t_->setRotation(Quat::slerp(q0_, end_, t).normalized()); }
    float distance() const override {
        // q and -q are the same rotation, so the sign of the dot product is dropped. A dot of
        // 0.7071 gives 2 * 45 = 90 degrees. The min keeps rounding above 1 from making acos return
        // NaN.
        float d = std::fabs(Quat::dot(q0_, end_));
        return 2 * std::acos(std::min(1.0f, d)) * kRad2Deg;
    }

private:
    Transform* t_;
    Vec3 point_, up_;
    Quat q0_, end_;
};

// Follows a path by distance. start turns the waypoints into a chain of samples with running
// lengths; apply turns t into a length along it, so speed does not depend on how far apart the
// waypoints are.
class PathPlugin : public TweenPlugin {
public:
    PathPlugin(Transform* t, bool local, std::vector<Vec3> waypoints, PathOptions o)
        : t_(t), local_(local), waypoints_(std::move(waypoints)), o_(std::move(o)) {}

    void start(bool relative) override {
        Vec3 p0 = local_ ? t_->localPosition() : t_->position();
        std::vector<Vec3> pts{p0};
        // Relative waypoints are offsets from the starting position, not from one another.
        for (Vec3 w : waypoints_) pts.push_back(relative ? p0 + w : w);
        // Closing the path adds the start as one more waypoint at the end.
        if (o_.closed && pts.size() > 1) pts.push_back(p0);
        samples_.clear();
        lengths_.clear();
        waypointLen_.clear();
        int res = std::max(1, o_.resolution);
        samples_.push_back(pts[0]);
        waypointLen_.push_back(0);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            if (o_.type == PathType::Linear) {
                samples_.push_back(pts[i + 1]);
            } else {
                // The curve needs a neighbour on each side of the segment; at the first and last
                // segment the end point itself stands in.
                Vec3 a = i > 0 ? pts[i - 1] : pts[i];
                Vec3 b = pts[i], c = pts[i + 1];
                Vec3 d = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
                // k starts at 1 because the previous segment already added its end point. Two
                // waypoints at resolution 10 give 1 + 20 samples.
                for (int k = 1; k <= res; ++k) samples_.push_back(catmull(a, b, c, d, static_cast<float>(k) / res));
            }
            waypointSample_.push_back(samples_.size() - 1);
        }
        lengths_.assign(samples_.size(), 0);
        // lengths_[i] is the distance from the start to sample i, so it never decreases and can be
        // searched by halving. Samples at 0, 3 and 7 on one axis give 0, 3, 7.
        for (size_t i = 1; i < samples_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vec3::distance(samples_[i - 1], samples_[i]);
        for (size_t s : waypointSample_) waypointLen_.push_back(lengths_[s]);
        total_ = lengths_.back();
        reached_ = -1;
    }

    void apply(float t) override {
        // Eases that overshoot are held at the ends, since the path has no points beyond them.
        float len = std::clamp(t, 0.0f, 1.0f) * total_;
        if (t >= 1) len = total_;
        Vec3 p = pointAt(len);
        if (snapping_) p = TweenTraits<Vec3>::snap(p);
        if (local_) t_->setLocalPosition(p);
        else t_->setPosition(p);
        // A negative lookAhead leaves the rotation alone.
        if (o_.lookAhead >= 0) orient(p, len);
        // Called last, so a waypoint callback finds the transform already in its new pose.
        notifyWaypoints(len, t);
    }

    float distance() const override { return total_; }

private:
    // Uniform Catmull-Rom: the curve runs from p1 at t = 0 to p2 at t = 1, and p0 and p3 only
    // shape the tangents, such as (p2 - p0) / 2 at p1.
    static Vec3 catmull(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        float t2 = t * t, t3 = t2 * t;
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
    }

    Vec3 pointAt(float len) const {
        // With no waypoints, or all of them at the start, there is no length to divide by.
        if (samples_.size() == 1 || total_ <= 0) return samples_.back();
        // Finds the first sample strictly beyond len, which also steps over repeated points of
        // zero length. With lengths 0, 3, 7 and len 5 it finds index 2, and f = (5 - 3) / 4 = 0.5.
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), len);
        if (it == lengths_.end()) return samples_.back();
        size_t i = static_cast<size_t>(it - lengths_.begin());
        if (i == 0) return samples_.front();
        float seg = lengths_[i] - lengths_[i - 1];
        float f = seg > 0 ? (len - lengths_[i - 1]) / seg : 1;
        return Vec3::lerp(samples_[i - 1], samples_[i], f);
    }

    void orient(Vec3 p, float len) {
        Vec3 dir;
        // lookAhead is a fraction of the whole length: 0.1 on a path of 20 looks 2 units ahead.
        // Near the end that would pass the last point, so the direction comes from the path just
        // behind.
        float aheadLen = len + o_.lookAhead * total_;
        if (aheadLen <= total_ && o_.lookAhead > 0) dir = pointAt(aheadLen) - p;
        if (dir.sqrLength() < 1e-10f) {
            // At the end (or with no look-ahead): keep the direction of travel.
            Vec3 back = pointAt(std::max(0.0f, len - std::max(1e-3f, 0.01f * total_)));
            dir = p - back;
        }
        // There is still no direction at the very start without look-ahead, or on a path of zero
        // length; the rotation is kept.
        if (dir.sqrLength() < 1e-10f) return;
        Quat q;
        // TopDown2D turns about y, with +z as 0 and +x as 90 degrees. Sidescroller2D turns about
        // z, with +x as 0 and +y as 90 degrees.
        switch (o_.mode) {
        case PathMode::Full3D: q = Quat::lookRotation(dir, o_.up); break;
        case PathMode::TopDown2D: q = Quat::euler(0, std::atan2(dir.x, dir.z) * kRad2Deg, 0); break;
        case PathMode::Sidescroller2D: q = Quat::euler(0, 0, std::atan2(dir.y, dir.x) * kRad2Deg); break;
        }
        if (local_) t_->setLocalRotation(q);
        else t_->setRotation(q);
    }

    void notifyWaypoints(float len, float t) {
        int last = -1;
        // Finds the furthest waypoint passed. The small tolerance absorbs rounding, and at t = 1
        // the last one counts whatever its length.
        for (size_t i = 0; i < waypointLen_.size(); ++i)
            if (waypointLen_[i] <= len + 1e-5f || (t >= 1 && i + 1 == waypointLen_.size())) last = static_cast<int>(i);
        if (last < reached_) {
            reached_ = last;  // went back (restart or yoyo): no calls on the way back
            return;
        }
        // A long frame can pass several waypoints, and each is reported in order. reached_ begins
        // at -1, so index 0 is the starting position and the first given waypoint is 1.
        while (reached_ < last) {
            ++reached_;
            if (o_.onWaypoint) o_.onWaypoint(reached_);
        }
    }

    Transform* t_;
    bool local_;
    std::vector<Vec3> waypoints_;
    PathOptions o_;
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;
    std::vector<size_t> waypointSample_;
    std::vector<float> waypointLen_;
    float total_ = 0;
    int reached_ = -1;
};

// Shared by the single-axis moves; axis is 0 for x, 1 for y and 2 for z.
Tween axisMove(Transform* t, bool local, int axis, float to, float d, bool snapping) {
    return snapped(Tweens::toAxis(t, local ? localPosGet(t) : posGet(t), local ? localPosSet(t) : posSet(t), axis, to, d),
                   snapping);
}

} // namespace

Tween tweenMove(Transform* t, Vec3 to, float d, bool snapping) {
    return snapped(Tweens::to<Vec3>(t, posGet(t), posSet(t), to, d), snapping);
}
Tween tweenMoveX(Transform* t, float to, float d, bool snapping) { return axisMove(t, false, 0, to, d, snapping); }
Tween tweenMoveY(Transform* t, float to, float d, bool snapping) { return axisMove(t, false, 1, to, d, snapping); }
Tween tweenMoveZ(Transform* t, float to, float d, bool snapping) { return axisMove(t, false, 2, to, d, snapping); }
Tween tweenLocalMove(Transform* t, Vec3 to, float d, bool snapping) {
    return snapped(Tweens::to<Vec3>(t, localPosGet(t), localPosSet(t), to, d), snapping);
}
Tween tweenLocalMoveX(Transform* t, float to, float d, bool snapping) { return axisMove(t, true, 0, to, d, snapping); }
Tween tweenLocalMoveY(Transform* t, float to, float d, bool snapping) { return axisMove(t, true, 1, to, d, snapping); }
Tween tweenLocalMoveZ(Transform* t, float to, float d, bool snapping) { return axisMove(t, true, 2, to, d, snapping); }

Tween tweenRotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
    return Tweens::rotate(t, rotGet(t), rotSet(t), euler, d, mode);
}
Tween tweenLocalRotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
    return Tweens::rotate(t, localRotGet(t), localRotSet(t), euler, d, mode);
}
Tween tweenRotateQuaternion(Transform* t, Quat to, float d) { return Tweens::rotateTo(t, rotGet(t), rotSet(t), to, d); }
Tween tweenLocalRotateQuaternion(Transform* t, Quat to, float d) {
    return Tweens::rotateTo(t, localRotGet(t), localRotSet(t), to, d);
}
Tween tweenLookAt(Transform* t, Vec3 worldPoint, float d, Vec3 up) {
    return Tweens::custom(t, std::make_unique<LookAtPlugin>(t, worldPoint, up), d);
}

Tween tweenScale(Transform* t, Vec3 to, float d) { return Tweens::to<Vec3>(t, scaleGet(t), scaleSet(t), to, d); }
Tween tweenScale(Transform* t, float to, float d) { return tweenScale(t, Vec3{to, to, to}, d); }
Tween tweenScaleX(Transform* t, float to, float d) { return Tweens::toAxis(t, scaleGet(t), scaleSet(t), 0, to, d); }
Tween tweenScaleY(Transform* t, float to, float d) { return Tweens::toAxis(t, scaleGet(t), scaleSet(t), 1, to, d); }
Tween tweenScaleZ(Transform* t, float to, float d) { return Tweens::toAxis(t, scaleGet(t), scaleSet(t), 2, to, d); }

// Punches the local position, so the object still follows a moving parent.
Tween tweenPunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity, bool snapping) {
    return snapped(Tweens::punch(t, localPosGet(t), localPosSet(t), punch, d, vibrato, elasticity), snapping);
}
Tween tweenPunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    return Tweens::punch(t, scaleGet(t), scaleSet(t), punch, d, vibrato, elasticity);
}
Tween tweenPunchRotation(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    // Both functions must come from the same call, because they share the stored rotation.
    auto [g, s] = eulerOffset(t);
    return Tweens::punch(t, g, s, punch, d, vibrato, elasticity);
}

Tween tweenShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    // A single strength shakes x and y only and leaves z still.
    return tweenShakePosition(t, d, Vec3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
Tween tweenShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    return snapped(Tweens::shake(t, localPosGet(t), localPosSet(t), d, strength, vibrato, randomness, fadeOut), snapping);
}
Tween tweenShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength turns about z only, which keeps a flat object in its plane.
    return tweenShakeRotation(t, d, Vec3{0, 0, strength}, vibrato, randomness, fadeOut);
}
Tween tweenShakeRotation(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto [g, s] = eulerOffset(t);
    return Tweens::shake(t, g, s, d, strength, vibrato, randomness, fadeOut);
}
Tween tweenShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return tweenShakeScale(t, d, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
Tween tweenShakeScale(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Tweens::shake(t, scaleGet(t), scaleSet(t), d, strength, vibrato, randomness, fadeOut);
}

// The hops rise along world y; the local version below uses the parent's y.
Tween tweenJump(Transform* t, Vec3 to, float power, int numJumps, float d, bool snapping) {
    return snapped(Tweens::custom(t, std::make_unique<JumpPlugin>(posGet(t), posSet(t), to, power, numJumps), d),
                   snapping);
}
Tween tweenLocalJump(Transform* t, Vec3 to, float power, int numJumps, float d, bool snapping) {
    return snapped(
        Tweens::custom(t, std::make_unique<JumpPlugin>(localPosGet(t), localPosSet(t), to, power, numJumps), d),
        snapping);
}

Tween tweenPath(Transform* t, std::vector<Vec3> waypoints, float d, PathOptions options) {
    return Tweens::custom(t, std::make_unique<PathPlugin>(t, false, std::move(waypoints), std::move(options)), d);
}
Tween tweenLocalPath(Transform* t, std::vector<Vec3> waypoints, float d, PathOptions options) {
    return Tweens::custom(t, std::make_unique<PathPlugin>(t, true, std::move(waypoints), std::move(options)), d);
}

} // namespace engine
