/*
 * Builds tweens and sequences, and runs bulk operations on the live ones. A property helper wraps
 * its getter and setter in a TweenPlugin and passes it to custom(), which puts it in a TweenCore
 * and registers that with the TweenManager. From then on the plugin is driven through its
 * interface: start() fixes the two end values, apply() writes a value for each eased progress, and
 * makeFrom() or addLoopIncrement() shift the range. Vec2 properties are widened to Vec3 so that
 * they share the same plugins. The global controls walk the manager's live top-level entries, so a
 * tween inside a sequence is reached only through that sequence.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TypedText.h"

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

namespace {

// Returns a reference so that callers can write the component in place. Any index other than 0 or
// 1 means z, so callers limit the range themselves.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// One axis of a vector property, read fresh at every write.
class AxisPlugin : public TweenPlugin {
public:
    // endArg_ keeps the caller's number unchanged while end_ holds the resolved end, so a repeated
    // start() with relative on adds the offset to the new start and not to an old result.
    AxisPlugin(std::function<Vec3()> g, std::function<void(Vec3)> s, int axis, float end)
        : get_(std::move(g)), set_(std::move(s)), axis_(std::clamp(axis, 0, 2)), endArg_(end), end_(end) {}
    void start(bool relative) override {
        // makeFrom() has already fixed both ends. Reading again here would take the "from" value
        // it wrote as the current one.
        if (fromDone_) return;
        Vec3 v = get_();
        start_ = axisOf(v, axis_);
        end_ = relative ? start_ + endArg_ : endArg_;
    }
    void apply(float t) override {
        // The other two axes come from the property as it is now, so tweens on different axes of
        // one vector can run together without undoing each other.
        Vec3 v = get_();
        float x = start_ + (end_ - start_) * t;
        axisOf(v, axis_) = snapping_ ? std::round(x) : x;
        set_(v);
    }
    void makeFrom(bool relative) override {
        Vec3 v = get_();
        float cur = axisOf(v, axis_);
        // With a current value of 5 and an argument of 2, a relative from runs from 7 to 5, and a
        // plain one from 2 to 5.
        start_ = relative ? cur + endArg_ : endArg_;
        end_ = cur;
        fromDone_ = true;
        apply(0);
    }
    void addLoopIncrement() override {
        // The step is taken before start_ moves: 0 to 10 becomes 10 to 20, then 20 to 30.
        float d = end_ - start_;
        start_ = end_;
        end_ += d;
    }
    // Depends on start_, so it is meaningful only after start() or makeFrom() has run.
    float distance() const override { return std::fabs(end_ - start_); }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    int axis_;
    float endArg_, start_ = 0, end_;
    bool fromDone_ = false;
};

// The alpha channel of a colour property.
class AlphaPlugin : public TweenPlugin {
public:
    // addLoopIncrement() is not overridden here, so incremental loops leave the alpha range where
    // it is.
    AlphaPlugin(std::function<Color()> g, std::function<void(Color)> s, float end)
        : get_(std::move(g)), set_(std::move(s)), endArg_(end), end_(end) {}
    void start(bool relative) override {
        if (fromDone_) return;
        start_ = get_().a;
        end_ = relative ? start_ + endArg_ : endArg_;
    }
    void apply(float t) override {
        // Reads the whole colour again so that a tween changing red, green or blue at the same
        // time keeps its result.
        Color c = get_();
        c.a = start_ + (end_ - start_) * t;
        set_(c);
    }
    void makeFrom(bool relative) override {
        float cur = get_().a;
        start_ = relative ? cur + endArg_ : endArg_;
        end_ = cur;
        // Makes a later start() keep this reversed range.
        fromDone_ = true;
        apply(0);
    }
    float distance() const override { return std::fabs(end_ - start_); }

private:
    std::function<Color()> get_;
    std::function<void(Color)> set_;
    float endArg_, start_ = 1, end_;
    bool fromDone_ = false;
};

// Types a string out over time. TypedText holds the start and end text and works out what to show
// at each progress; this class only connects it to the property.
class TextPlugin : public TweenPlugin {
public:
    TextPlugin(std::function<std::string()> g, std::function<void(std::string)> s, std::string end, bool rich,
               ScrambleMode mode, std::string chars)
        : get_(std::move(g)), set_(std::move(s)), text_(std::move(end), rich, mode, std::move(chars)) {}
    // The relative flag has no effect on text. Without a getter the typing starts from an empty
    // string.
    void start(bool) override { text_.setStart(get_ ? get_() : std::string()); }
    void apply(float t) override {
        if (set_) set_(text_.at(t));
    }
    // Speed-based text tweens are timed by the text's length, not by a numeric change.
    float distance() const override { return static_cast<float>(text_.length()); }

private:
    std::function<std::string()> get_;
    std::function<void(std::string)> set_;
    TypedText text_;
};

// Euler-angle and additive rotations of a quaternion property.
class RotatePlugin : public TweenPlugin {
public:
    RotatePlugin(std::function<Quat()> g, std::function<void(Quat)> s, Vec3 euler, RotateMode mode)
        : get_(std::move(g)), set_(std::move(s)), arg_(euler), mode_(mode) {}
    // Resolves the mode into what apply() needs: an end rotation for Fast, or an Euler change for
    // the others. The start is kept both as a quaternion and as angles because the modes build on
    // different forms.
    void start(bool relative) override {
        if (fromDone_) return;
        q0_ = get_();
        e0_ = q0_.eulerAngles();
        if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
            // The argument is already an offset in the additive modes, so the relative flag
            // changes nothing.
            change_ = arg_;
        } else if (relative) {
            // A relative turn is added in angles, so the mode is switched for good. A relative 360
            // then makes a full turn, while as an end rotation it would equal the start.
            mode_ = RotateMode::FastBeyond360;
            change_ = arg_;
        } else if (mode_ == RotateMode::Fast) {
            qEnd_ = Quat::euler(arg_);
        } else {
            // The difference is not wrapped: from 30 to 390 degrees the change is 360, a whole
            // turn.
            change_ = arg_ - e0_;
        }
    }
    void apply(float t) override {
        switch (mode_) {
        // Normalized so that rounding in the interpolation does not leave a quaternion that scales
        // as well as rotates.
        case RotateMode::Fast: set_(Quat::slerp(q0_, qEnd_, t).normalized()); break;
        case RotateMode::FastBeyond360: set_(Quat::euler(e0_ + change_ * t)); break;
        // The side of the product picks the axes: on the left the turn is about the fixed outer
        // axes, on the right about the axes of the start rotation.
        case RotateMode::WorldAxisAdd: set_(Quat::euler(change_ * t) * q0_); break;
        case RotateMode::LocalAxisAdd: set_(q0_ * Quat::euler(change_ * t)); break;
        }
    }
    // Reverses the direction: the argument, or the current angles plus the argument, becomes the
    // start, and the rotation read now becomes the end.
    void makeFrom(bool relative) override {
        Quat cur = get_();
        Vec3 ce = cur.eulerAngles();
        e0_ = relative ? ce + arg_ : arg_;
        q0_ = Quat::euler(e0_);
        if (mode_ == RotateMode::Fast) qEnd_ = cur;
        else {
            // The end is now a known set of angles, so the additive modes also become a plain
            // Euler interpolation from e0_ back to the current angles.
            mode_ = RotateMode::FastBeyond360;
            change_ = ce - e0_;
        }
        fromDone_ = true;
        apply(0);
    }
    void addLoopIncrement() override {
        switch (mode_) {
        case RotateMode::Fast: {
            // The turn from start to end, applied once more on top of the end: 0 to 90 degrees
            // about one axis becomes 90 to 180. Normalizing stops rounding errors from growing
            // over many loops.
            Quat delta = qEnd_ * q0_.inverse();
            q0_ = qEnd_;
            qEnd_ = (delta * qEnd_).normalized();
            break;
        }
        // Only the start moves, since apply() adds change_ to it and the end follows.
        case RotateMode::FastBeyond360: e0_ += change_; break;
        case RotateMode::WorldAxisAdd: q0_ = (Quat::euler(change_) * q0_).normalized(); break;
        case RotateMode::LocalAxisAdd: q0_ = (q0_ * Quat::euler(change_)).normalized(); break;
        }
    }
    float distance() const override {
        if (mode_ == RotateMode::Fast) {
            // A quaternion and its negative are the same rotation, hence the absolute value.
            // Rounding can push the dot product just above 1, where acos would return NaN, hence
            // the limit. The dot product is the cosine of half the angle, so the result is
            // doubled.
            float d = std::fabs(Quat::dot(q0_.normalized(), qEnd_.normalized()));
            return 2 * std::acos(std::min(1.0f, d)) * kRad2Deg;
        }
        // The length of the Euler change, not the true angle between the rotations: (30, 40, 0)
        // counts as 50 degrees.
        return change_.length();
    }

private:
    std::function<Quat()> get_;
    std::function<void(Quat)> set_;
    Vec3 arg_;
    RotateMode mode_;
    Quat q0_, qEnd_;
    Vec3 e0_, change_;
    bool fromDone_ = false;
};

// A quaternion property to a fixed rotation, the shortest way.
class QuatPlugin : public TweenPlugin {
public:
    QuatPlugin(std::function<Quat()> g, std::function<void(Quat)> s, Quat end)
        : get_(std::move(g)), set_(std::move(s)), end_(end) {}
    // The end is absolute, so the relative flag is ignored.
    void start(bool) override { q0_ = get_(); }
    void apply(float t) override { set_(Quat::slerp(q0_, end_, t).normalized()); }
    float distance() const override {
        float d = std::fabs(Quat::dot(q0_.normalized(), end_.normalized()));
        return 2 * std::acos(std::min(1.0f, d)) * kRad2Deg;
    }

private:
    std::function<Quat()> get_;
    std::function<void(Quat)> set_;
    Quat end_, q0_;
};

// Swings a vector around its start value and brings it back. The offset depends only on progress
// and is added to the value stored at start, so other writes to the property during the punch are
// overwritten.
class PunchPlugin : public TweenPlugin {
public:
    // Adding one to the vibrato count keeps halves_ at 1 or more, so amplitude() never divides by
    // zero. An elasticity of 0 removes the swings to the opposite side.
    PunchPlugin(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 punch, int vibrato, float elasticity)
        : get_(std::move(g)), set_(std::move(s)), punch_(punch), halves_(std::max(0, vibrato) + 1),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    void start(bool) override { v0_ = get_(); }
    void apply(float t) override {
        Vec3 v = v0_ + punch_ * amplitude(t);
        if (snapping_) v = TweenTraits<Vec3>::snap(v);
        set_(v);
    }
    float distance() const override { return punch_.length(); }

private:
    // Swings of decreasing height: the first reaches the full punch, the ones on the other
    // side of the start are scaled by the elasticity.
    float amplitude(float t) const {
        // No offset at either end, so the property returns to its start. It also keeps k below
        // halves_ in the steps that follow.
        if (t <= 0 || t >= 1) return 0;
        float s = t * static_cast<float>(halves_);
        int k = static_cast<int>(std::floor(s));
        float f = s - static_cast<float>(k);
        float height = 1 - static_cast<float>(k) / static_cast<float>(halves_);
        float a = height * std::sin(kPi * f);
        // Odd swings go to the other side. With halves_ = 4 and t = 0.375, s is 1.5, so k = 1, f =
        // 0.5 and height = 0.75, which gives -0.75 times the elasticity.
        return (k % 2 == 1) ? -a * elasticity_ : a;
    }
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 punch_, v0_;
    int halves_;
    float elasticity_;
};

// Moves a vector through random offsets around its start value. The offsets are drawn once in
// start(), and apply() only interpolates between them, so the same progress gives the same
// position until the next start.
class ShakePlugin : public TweenPlugin {
public:
    ShakePlugin(std::function<Vec3()> g, std::function<void(Vec3)> s, float duration, Vec3 strength, int vibrato,
                float randomness, bool fadeOut)
        : get_(std::move(g)), set_(std::move(s)), strength_(strength), fadeOut_(fadeOut),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)) {
        // Vibrato counts segments per second: 10 over 0.5 seconds makes 5. At least two are needed
        // to have one inner point that is away from the start value.
        segments_ = std::max(2, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * duration)));
    }
    void start(bool) override {
        v0_ = get_();
        // One more point than segments. The loop fills only the inner ones, so the first and last
        // stay zero and the shake begins and ends at v0_.
        points_.assign(static_cast<size_t>(segments_) + 1, Vec3{});
        float a = Random::range(0.0f, 360.0f);
        float b = Random::range(0.0f, 360.0f);
        for (int i = 1; i < segments_; ++i) {
            if (i > 1) {
                // Half a turn plus a random deviation sends each point roughly opposite the one
                // before. With a randomness of 0 the shake stays on one line.
                a += 180 + Random::range(-randomness_, randomness_);
                b += 180 + Random::range(-randomness_, randomness_);
            }
            // With 5 segments the factor falls from 0.8 at the first inner point to 0.2 at the
            // last.
            float k = fadeOut_ ? 1 - static_cast<float>(i) / static_cast<float>(segments_) : 1;
            float ra = a * kDeg2Rad, rb = b * kDeg2Rad;
            // x and y lie on a unit circle from one angle, and z swings on its own angle. Strength
            // then scales each axis, so an axis with zero strength stays still.
            Vec3 dir{std::cos(ra), std::sin(ra), std::sin(rb)};
            points_[static_cast<size_t>(i)] = Vec3::scale(dir, strength_) * k;
        }
    }
    void apply(float t) override {
        // Clamped because an overshooting ease would otherwise index outside points_.
        float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments_);
        // At t = 1, s equals segments_. Staying on the last segment gives f = 1, which lands on
        // the final point and keeps i + 1 in range.
        int i = std::min(segments_ - 1, static_cast<int>(std::floor(s)));
        float f = s - static_cast<float>(i);
        Vec3 off = Vec3::lerp(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1], f);
        Vec3 v = v0_ + off;
        if (snapping_) v = TweenTraits<Vec3>::snap(v);
        set_(v);
    }
    float distance() const override { return strength_.length(); }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 strength_, v0_;
    bool fadeOut_;
    float randomness_;
    int segments_;
    std::vector<Vec3> points_;
};

// A value handed to a callback (virtual tweens and counters).
template <class T>
class CallbackPlugin : public TweenPlugin {
public:
    CallbackPlugin(T from, T to, std::function<void(T)> fn) : from_(from), to_(to), fn_(std::move(fn)) {}
    void start(bool relative) override {
        // The start is the given from_, not a value read from a property: from 10 with a relative
        // 5 ends at 15.
        if (relative) to_ = TweenTraits<T>::add(from_, to_);
    }
    void apply(float t) override {
        if (fn_) fn_(TweenTraits<T>::lerp(from_, to_, t));
    }
    void addLoopIncrement() override {
        // Takes the step before from_ is overwritten: a counter from 0 to 5 continues from 5 to
        // 10.
        T d = TweenTraits<T>::sub(to_, from_);
        from_ = to_;
        to_ = TweenTraits<T>::add(to_, d);
    }
    float distance() const override { return TweenTraits<T>::distance(from_, to_); }

private:
    T from_, to_;
    std::function<void(T)> fn_;
};

// Makes a core without registering it, so callers finish setting it up before they add it to the
// manager. A negative duration becomes 0.
std::shared_ptr<TweenCore> newCore(const Object* target, float duration) {
    auto c = std::make_shared<TweenCore>();
    c->setTarget(target);
    c->duration = std::max(0.0f, duration);
    return c;
}

// Pads z with 0 so that the Vec3 plugins can read a 2D property.
std::function<Vec3()> widen(std::function<Vec2()> g) {
    return [g = std::move(g)] { Vec2 v = g(); return Vec3{v.x, v.y, 0}; };
}
// Drops z on the way back, so whatever a plugin computes there is lost.
std::function<void(Vec3)> widen(std::function<void(Vec2)> s) {
    return [s = std::move(s)](Vec3 v) { s(Vec2{v.x, v.y}); };
}

} // namespace

// The common way in for every plugin-based helper. The plugin is moved into the core before add(),
// so the manager does not receive an entry that still lacks it.
Tween Tweens::custom(const Object* target, std::unique_ptr<TweenPlugin> plugin, float duration) {
    auto c = newCore(target, duration);
    c->plugin = std::move(plugin);
    TweenManager::get().add(c);
    return Tween(c);
}

Tween Tweens::toAxis(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, int axis,
                     float end, float duration) {
    return custom(target, std::make_unique<AxisPlugin>(std::move(get), std::move(set), axis, end), duration);
}

Tween Tweens::toAxis(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, int axis,
                     float end, float duration) {
    // Limited to y, because z would be dropped by the widened setter and the tween would change
    // nothing.
    return toAxis(target, widen(std::move(get)), widen(std::move(set)), std::min(axis, 1), end, duration);
}

Tween Tweens::fade(const Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                   float duration) {
    return custom(target, std::make_unique<AlphaPlugin>(std::move(get), std::move(set), alpha), duration);
}

Tween Tweens::text(const Object* target, std::function<std::string()> get, std::function<void(std::string)> set,
                   std::string end, float duration, bool richText, ScrambleMode scramble, std::string scrambleChars) {
    return custom(target,
                  std::make_unique<TextPlugin>(std::move(get), std::move(set), std::move(end), richText, scramble,
                                               std::move(scrambleChars)),
                  duration);
}

Tween Tweens::rotate(const Object* target, std::function<Quat()> get, std::function<void(Quat)> set, Vec3 euler,
                     float duration, RotateMode mode) {
    return custom(target, std::make_unique<RotatePlugin>(std::move(get), std::move(set), euler, mode), duration);
}

Tween Tweens::rotateTo(const Object* target, std::function<Quat()> get, std::function<void(Quat)> set, Quat end,
                       float duration) {
    return custom(target, std::make_unique<QuatPlugin>(std::move(get), std::move(set), end), duration);
}

Tween Tweens::punch(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 p,
                    float duration, int vibrato, float elasticity) {
    Tween t = custom(target, std::make_unique<PunchPlugin>(std::move(get), std::move(set), p, vibrato, elasticity),
                     duration);
    // The swings already have their own shape in time; another ease would stretch some and squeeze
    // others.
    t.setEase(Ease::Linear);
    return t;
}

Tween Tweens::punch(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 p,
                    float duration, int vibrato, float elasticity) {
    // A zero z punch keeps the padded component at rest.
    return punch(target, widen(std::move(get)), widen(std::move(set)), Vec3{p.x, p.y, 0}, duration, vibrato,
                 elasticity);
}

Tween Tweens::shake(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                    Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Duration is passed twice: the plugin needs it to choose its segment count, the core to time
    // the tween.
    Tween t = custom(target,
                     std::make_unique<ShakePlugin>(std::move(get), std::move(set), duration, strength, vibrato,
                                                   randomness, fadeOut),
                     duration);
    // Linear progress gives every segment the same share of the time.
    t.setEase(Ease::Linear);
    return t;
}

Tween Tweens::shake(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
                    Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    return shake(target, widen(std::move(get)), widen(std::move(set)), duration, Vec3{strength.x, strength.y, 0},
                 vibrato, randomness, fadeOut);
}

// The owner only becomes the tween's target, for lifetime and lookup; no value is read from it.
Tween Tweens::value(const Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return custom(owner, std::make_unique<CallbackPlugin<float>>(from, to, std::move(onValue)), duration);
}

Tween Tweens::counter(const Object* owner, int from, int to, float duration, std::function<void(int)> onValue) {
    return custom(owner, std::make_unique<CallbackPlugin<int>>(from, to, std::move(onValue)), duration);
}

// A tween with no plugin and no length: only the delay takes time, and fn is stored as its
// completion callback. It has a target like other tweens, so the controls that take a target also
// find it.
Tween Tweens::delayedCall(const Object* owner, float delay, std::function<void()> fn) {
    auto c = newCore(owner, 0);
    c->delay = std::max(0.0f, delay);
    c->ease = Ease::Linear;
    c->cbComplete = std::move(fn);
    TweenManager::get().add(c);
    return Tween(c);
}

// Begins with zero length and an empty timeline. The linear ease is set explicitly so that the
// timeline is not warped by a default one.
Sequence Tweens::sequence(const Object* target) {
    auto c = newCore(target, 0);
    c->isSequence = true;
    c->ease = Ease::Linear;
    TweenManager::get().add(c);
    return Tween(c);
}

// --- Global controls -------------------------------------------------------------------

namespace {

// Returns how many entries matched, whether or not act changed them. forEachLive() walks a
// snapshot and checks each entry again before the call, so act may kill tweens or run callbacks
// that create new ones without disturbing the walk.
template <class Pred, class Act>
int forMatching(Pred&& pred, Act&& act) {
    int n = 0;
    TweenManager::get().forEachLive([&](TweenCore& c) {
        if (!pred(c)) return;
        ++n;
        act(c);
    });
    return n;
}

// Completion comes first so that the end values are applied while the tween is still active. Its
// callbacks are suppressed, while the kill callback is requested.
void killCore(TweenCore& c, bool complete) {
    if (complete) c.completeNow(false);
    c.doKill(true);
}

// Comparing addresses is not enough, since a new object can reuse the memory of a destroyed one;
// the life token ties the match to the original object. A null target matches nothing, not the
// tweens without a target.
bool sameTarget(const TweenCore& c, const Object* target) {
    return target && c.target == target && c.targetLife && c.targetLife->alive;
}

} // namespace

int Tweens::kill(const Object* target, bool complete) {
    return forMatching([&](TweenCore& c) { return sameTarget(c, target); },
                       [&](TweenCore& c) { killCore(c, complete); });
}

// Matches through targetsObject() instead of the exact target pointer that kill() compares. Null
// returns 0 at once.
int Tweens::killGameObject(const GameObject* go, bool complete) {
    if (!go) return 0;
    return forMatching([&](TweenCore& c) { return c.targetsObject(go); }, [&](TweenCore& c) { killCore(c, complete); });
}

// Also reaches tweens that have no target.
int Tweens::killAll(bool complete) {
    return forMatching([](TweenCore&) { return true; }, [&](TweenCore& c) { killCore(c, complete); });
}

int Tweens::killAllInScene(const Scene* scene, bool complete) {
    if (!scene) return 0;
    return forMatching([&](TweenCore& c) { return c.inScene(scene); }, [&](TweenCore& c) { killCore(c, complete); });
}

int Tweens::complete(const Object* target) {
    return forMatching([&](TweenCore& c) { return sameTarget(c, target); },
                       [](TweenCore& c) { c.completeNow(false); });
}

// Counts tweens that were already paused too, since only the target is tested.
int Tweens::pause(const Object* target) {
    return forMatching([&](TweenCore& c) { return sameTarget(c, target); }, [](TweenCore& c) { c.playing = false; });
}

int Tweens::play(const Object* target) {
    return forMatching([&](TweenCore& c) { return sameTarget(c, target); }, [](TweenCore& c) { c.playing = true; });
}

int Tweens::restart(const Object* target) {
    return forMatching([&](TweenCore& c) { return sameTarget(c, target); },
                       [](TweenCore& c) {
                           c.rewindState();
                           // The elapsed delay is cleared separately from the rewind, so the tween
                           // waits its full delay again; the next line also resumes a paused one.
                           c.delayElapsed = 0;
                           c.playing = true;
                       });
}

bool Tweens::isTweening(const Object* target, bool playingOnly) {
    bool found = false;
    TweenManager::get().forEachLive([&](TweenCore& c) {
        // The walk cannot be stopped early, so later entries are skipped once a match is found.
        if (found || !sameTarget(c, target)) return;
        // Without playingOnly, a paused or completed tween that is still live also counts.
        if (!playingOnly || (c.playing && !c.complete)) found = true;
    });
    return found;
}

// A sequence's children are not visited, so they are missing from this count.
int Tweens::tweenCount() {
    int n = 0;
    TweenManager::get().forEachLive([&](TweenCore& c) { n += c.isSequence ? 0 : 1; });
    return n;
}

int Tweens::sequenceCount() {
    int n = 0;
    TweenManager::get().forEachLive([&](TweenCore& c) { n += c.isSequence ? 1 : 0; });
    return n;
}

// The capacities are hints for reserving memory, not limits: more tweens can still be added, and
// lower numbers do not shrink the list.
void Tweens::setCapacity(int tweens, int sequences) {
    auto& m = TweenManager::get();
    m.tweenCapacity = std::max(0, tweens);
    m.sequenceCapacity = std::max(0, sequences);
    m.reserve();
}

int Tweens::tweenCapacity() { return TweenManager::get().tweenCapacity; }
int Tweens::sequenceCapacity() { return TweenManager::get().sequenceCapacity; }

// Can be called repeatedly; the hooks are added once. Adding the first tween installs them as
// well.
void Tweens::install() { TweenManager::get().install(); }

// The installed hook makes this same call, so stepping by hand as well in one frame advances the
// tweens twice.
void Tweens::step(float scaledDt, float unscaledDt) { TweenManager::get().step(scaledDt, unscaledDt); }

} // namespace engine
