#pragma once
// The tween engine's facade: generic builders (any property through a getter and a
// setter), sequences, and the global controls (kill by target, kill all, kill one scene's
// tweens, capacity). See Tween.h for the rules every tween follows.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {

class Object;
class GameObject;
class Scene;

// How a rotation tween reaches its end.
enum class RotateMode {
    Fast,           // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // the Euler angles are interpolated as given: (0, 720, 0) turns twice
    WorldAxisAdd,   // the value is added about the world axes (relative)
    LocalAxisAdd,   // the value is added about the object's own axes (relative)
};
// Relative rotation tweens (setRelative) always turn by the given angles, past 360 degrees
// included, whatever the mode.

// Typed text: the letters not yet typed show random characters of this set.
enum class ScrambleMode {
    None,
    Uppercase,  // A-Z
    Lowercase,  // a-z
    Numerals,   // 0-9
    All,        // A-Z a-z 0-9
    Custom,     // the characters given to Tweens::text
};

class Tweens {
public:
    // The app-wide default ease: out-quad, for every tween that sets none.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // --- Generic property tweens -------------------------------------------------------
    // T is deduced from `end` (float, double, int, Vec2, Vec3, Color).
    template <class T>
    static Tween to(const Object* target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
        return custom(target, std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end), duration);
    }
    // Same with member functions: Tweens::to(group, &CanvasGroup::alpha, &CanvasGroup::setAlpha, 0.0f, 0.5f).
    template <class C, class G, class B1, class S, class B2, class E>
    static Tween to(C* target, G (B1::*get)() const, void (B2::*set)(S), E end, float duration) {
        using T = std::decay_t<G>;
        return to<T>(target, getter(target, get), setter<T>(target, set), static_cast<T>(end), duration);
    }
    // Starts from `from` instead of the current value.
    template <class T>
    static Tween fromTo(const Object* target, std::type_identity_t<std::function<T()>> get,
                        std::type_identity_t<std::function<void(T)>> set, T from, T end, float duration) {
        auto p = std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end);
        p->fixStart(from);
        return custom(target, std::move(p), duration);
    }

    // One axis (0 x, 1 y, 2 z) of a vector property; the other axes stay free to change.
    static Tween toAxis(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, int axis,
                        float end, float duration);
    static Tween toAxis(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, int axis,
                        float end, float duration);
    template <class C, class G, class B1, class S, class B2>
    static Tween toAxis(C* target, G (B1::*get)() const, void (B2::*set)(S), int axis, float end, float duration) {
        using T = std::decay_t<G>;
        return toAxis(target, std::function<T()>(getter(target, get)), std::function<void(T)>(setter<T>(target, set)),
                      axis, end, duration);
    }

    // The alpha of a colour property only (the colour channels stay free to change).
    static Tween fade(const Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                      float duration);
    template <class C, class G, class B1, class S, class B2>
    static Tween fade(C* target, G (B1::*get)() const, void (B2::*set)(S), float alpha, float duration) {
        return fade(target, getter(target, get), setter<Color>(target, set), alpha, duration);
    }

    // Typed text: the end text appears character by character over the start text. With
    // richText, tags ("<b>", "<color=#f00>", "</size>") are kept whole and take no time;
    // "<sprite...>" counts as one character. Characters are UTF-8 code points. A scramble
    // mode shows random characters where the end text is not typed yet.
    static Tween text(const Object* target, std::function<std::string()> get, std::function<void(std::string)> set,
                      std::string end, float duration, bool richText = true, ScrambleMode scramble = ScrambleMode::None,
                      std::string scrambleChars = {});
    template <class C, class G, class B1, class S, class B2>
    static Tween text(C* target, G (B1::*get)() const, void (B2::*set)(S), std::string end, float duration,
                      bool richText = true, ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {}) {
        return text(target, getter(target, get), setter<std::string>(target, set), std::move(end), duration, richText,
                    scramble, std::move(scrambleChars));
    }

    // Rotation of a quaternion property towards Euler angles (degrees).
    static Tween rotate(const Object* target, std::function<Quat()> get, std::function<void(Quat)> set, Vec3 euler,
                        float duration, RotateMode mode = RotateMode::Fast);
    // Rotation to a quaternion, the shortest way.
    static Tween rotateTo(const Object* target, std::function<Quat()> get, std::function<void(Quat)> set, Quat end,
                          float duration);

    // A punch: the value springs towards start + punch and back to the start, vibrating
    // `vibrato` times; elasticity (0..1) is how far it swings past the start on the way back.
    static Tween punch(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    static Tween punch(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    // A shake around the start value: vibrato shakes per second, each of up to `strength`
    // per axis, its direction turning by up to `randomness` degrees (0..180) from the
    // opposite of the last; fadeOut shrinks it to nothing by the end. Ends at the start.
    static Tween shake(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                       Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween shake(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
                       Vec2 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // A virtual tween: a value from `from` to `to` handed to onValue (owner: liveness only).
    static Tween value(const Object* owner, float from, float to, float duration, std::function<void(float)> onValue);
    // An integer counter: onValue receives the value (rounded to nearest) at every update.
    static Tween counter(const Object* owner, int from, int to, float duration, std::function<void(int)> onValue);
    // Calls fn once after delay seconds (a tween of no value; killable and pausable).
    static Tween delayedCall(const Object* owner, float delay, std::function<void()> fn);

    // Any plugin; the building block of everything above.
    static Tween custom(const Object* target, std::unique_ptr<TweenPlugin> plugin, float duration);

    // A new empty sequence, running from the next update unless paused. target (optional)
    // is its target and owner.
    static Sequence sequence(const Object* target = nullptr);

    // --- Global controls ---------------------------------------------------------------
    // Each returns how many top-level tweens and sequences it affected.
    static int kill(const Object* target, bool complete = false);
    // Every tween whose target is this object or one of its components.
    static int killGameObject(const GameObject* go, bool complete = false);
    static int killAll(bool complete = false);
    // Tweens whose target (or, for sequences without one, a tween's target) is in scene.
    static int killAllInScene(const Scene* scene, bool complete = false);
    static int complete(const Object* target);
    static int pause(const Object* target);
    static int play(const Object* target);
    static int restart(const Object* target);
    static bool isTweening(const Object* target, bool playingOnly = false);

    // Counts of live top-level tweens and sequences.
    static int tweenCount();
    static int sequenceCount();

    // A capacity hint (the app sets 3500 tweens and 1500 sequences): storage is reserved,
    // and going past it never refuses a tween.
    static void setCapacity(int tweens, int sequences);
    static int tweenCapacity();
    static int sequenceCapacity();

    // Installs the engine hooks (idempotent; done by every builder). Tweens are cleared on
    // Engine::reset().
    static void install();
    // Advances every tween by one frame: what the engine's tween phase runs. Benchmarks
    // and tools only; never call it next to a running engine.
    static void step(float scaledDt, float unscaledDt);

    // Adapters from member functions to getters and setters.
    template <class C, class G, class B>
    static std::function<std::decay_t<G>()> getter(C* target, G (B::*get)() const) {
        static_assert(std::is_base_of_v<B, C>, "getter of another class");
        return [target, get]() -> std::decay_t<G> { return (target->*get)(); };
    }
    template <class T, class C, class S, class B>
    static std::function<void(T)> setter(C* target, void (B::*set)(S)) {
        static_assert(std::is_base_of_v<B, C>, "setter of another class");
        return [target, set](T v) { (target->*set)(std::move(v)); };
    }
};

} // namespace engine
