#pragma once
// Tweens: animate any property over time through a getter and a setter.
//
// Include this header for the whole tween API: the Tween handle (this file), the Tweens
// facade with the generic builders and the global controls (Tweens.h), and the shortcuts on
// transforms (TransformTweens.h).
//
// Basics
//   Tween t = Tweens::to(label, &Label::fontSize, &Label::setFontSize, 80.0f, 0.5f);
//   t.setEase(Ease::OutBack).setDelay(0.2f).onComplete([] { ... });
//   tweenLocalMove(transform, {0, 2, 0}, 1.0f).setLoops(-1, LoopType::Yoyo);
//
// Clock and frame step
//   Every live tween is advanced once per frame in the engine's tween phase (after the late
//   updates, before the animators), by the frame's scaled delta time, or by the unscaled one
//   after setUnscaled(). Time scale 0 therefore pauses scaled tweens only. A tween's clock
//   starts when it is made: one made during a frame (in an update, a routine, a delayed call,
//   another tween's callback) is not advanced by that frame's delta, which ran before it
//   existed; one made before the tween phase starts up in that frame at zero time (start
//   callback, zero-length tweens complete), and the first advance comes with the next frame.
//   So a tween of d seconds made at engine time t ends in the first frame at or past t + d.
//   A tween made between frames advances with the next frame. Tweens run in creation order.
//
// Defaults
//   - Ease: Tweens::kDefaultEase, out-quad, for every tween that sets no ease. Sequences
//     themselves run their timeline linearly unless given an ease; punches and shakes are
//     linear too (their curve is the shake itself).
//   - Loops 1, restart; no delay; scaled time; auto-kill on (a finished tween is killed and
//     its handle reads as inactive; turn it off to keep a tween for restart()).
//   - Start values are read when the tween starts (after its delay, or when its sequence
//     reaches it); end values are fixed when the tween is made.
//   - Inside a sequence, a tween's delay is a wait before its step; speed-based durations
//     and endless loops do not apply there (set loops before adding a tween).
//   - A callback or setter that throws is logged and ends its tween; the frame goes on.
//
// Targets, owners and liveness
//   A tween is bound to its target (the object whose property it animates) and to any owners
//   added with bindTo(). Once the target or an owner is destroyed the tween is killed at its
//   next update without running any callback (not even onKill): callbacks usually belong to
//   the same object, and a destroyed object's callbacks never run. Inside a sequence, a
//   tween whose target is gone is skipped and the sequence goes on; a sequence with no
//   target of its own dies once every target of its tweens is gone. A sequence of callbacks
//   only (or whose callbacks belong to someone else) should be given its owner: pass it to
//   Tweens::sequence(owner) or call bindTo(owner).
//   Kill by target (Tweens::kill) matches the target given at creation (or setTarget) of
//   top-level tweens and sequences; tweens nested in a sequence are controlled through it.
//   Tweens know the scene of their target through the target's game object (or, for a
//   sequence without a target, of its tweens' targets): Tweens::killAllInScene kills only
//   those.
//
// Writing shortcuts for other modules (UI, sprites, cameras, audio, ...)
//   A shortcut is a target, a getter and a setter; member-function pointers are enough:
//     inline Tween tweenFade(CanvasGroup* g, float alpha, float d) {
//         return Tweens::to(g, &CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, d);
//     }
//     inline Tween tweenFade(Image* i, float alpha, float d) {
//         return Tweens::fade(i, &Image::color, &Image::setColor, alpha, d);  // alpha only
//     }
//     inline Tween tweenColor(Image* i, Color c, float d) {
//         return Tweens::to(i, &Image::color, &Image::setColor, c, d);        // all channels
//     }
//     inline Tween tweenAnchorPosX(RectTransform* r, float x, float d) {
//         return Tweens::toAxis(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 0, x, d);
//     }
//     inline Tween tweenText(Text* t, std::string s, float d, bool rich = true, ScrambleMode m = ScrambleMode::None) {
//         return Tweens::text(t, &Text::text, &Text::setText, std::move(s), d, rich, m);
//     }
//   Value types: float, double, int (counters, rounded to nearest), Vec2, Vec3, Color
//   (TweenTraits.h), typed text (Tweens::text), rotations (Tweens::rotate), punches and
//   shakes of a Vec3 or Vec2 property. Name shortcuts tweenXxx(target, ...) and overload them
//   on the target type, as TransformTweens.h does. Getter and setter may capture the target
//   raw: they are never called once the target is destroyed.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
struct TweenCore;
}

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards (same ease, played back)
    Incremental,  // each loop continues from where the previous one ended
};

// A handle to a tween or a sequence (a Sequence is a Tween with a timeline of others).
// Handles are cheap to copy; once the tween is killed (or finished with auto-kill on) the
// handle reads as inactive and every call on it is a no-op.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);

    bool isActive() const;    // not killed
    bool isPlaying() const;   // active, not paused, not complete
    bool isComplete() const;
    bool isSequence() const;
    bool isNested() const;    // part of a sequence (controlled through it)
    explicit operator bool() const { return isActive(); }

    // Options. Set them before the tween starts; loops and ease may change later.
    Tween& setDelay(float seconds);
    Tween& setEase(Ease e);
    Tween& setEase(Ease e, float param1, float param2 = Easing::kDefault);
    Tween& setEase(std::function<float(float)> curve);  // a custom curve of t in [0, 1]
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& setRelative(bool relative = true);   // the end value is an offset from the start
    // The given value becomes the start (written at once), the current value the end.
    Tween& from(bool relative = false);
    // The duration given at creation is a speed in units (or degrees) per second.
    Tween& setSpeedBased(bool on = true);
    Tween& setUnscaled(bool on = true);         // run on unscaled time
    Tween& setAutoKill(bool on);
    Tween& setSnapping(bool on = true);         // round written values to whole numbers
    Tween& setTarget(const Object* target);     // for kill by target and scene membership
    Tween& bindTo(const Object* owner);         // killed (silently) once owner is destroyed

    // Callbacks (each replaces the previous one of its kind).
    Tween& onStart(std::function<void()> fn);         // once, when it first starts after its delay
    Tween& onUpdate(std::function<void()> fn);        // every time it advances
    Tween& onStepComplete(std::function<void()> fn);  // at the end of each loop
    Tween& onComplete(std::function<void()> fn);      // when every loop has finished
    Tween& onKill(std::function<void()> fn);          // when killed (also after completion)

    // Control.
    Tween& play();
    Tween& pause();
    Tween& togglePause();
    void restart(bool includeDelay = true);
    void rewind(bool includeDelay = true);  // back to the start, paused
    // Jumps to the end and completes (no effect on endless loops). Callbacks inside a
    // sequence run only with withCallbacks.
    void complete(bool withCallbacks = false);
    void kill(bool complete = false);
    void gotoTime(float seconds, bool andPlay = false);  // time without delay, loops included

    float duration(bool includeLoops = true) const;  // infinity for endless loops
    float elapsed(bool includeLoops = true) const;   // delay excluded
    float elapsedPercentage(bool includeLoops = true) const;
    float delay() const;
    int loops() const;
    int completedLoops() const;
    const Object* target() const;

    // Sequences (a log line and nothing else on a plain tween, or once the sequence has
    // started). A tween added to a sequence leaves the global list: the sequence drives it.
    Tween& append(const Tween& t);
    Tween& prepend(const Tween& t);
    Tween& join(const Tween& t);               // at the start of the last appended step
    Tween& insert(float atSeconds, const Tween& t);
    Tween& appendInterval(float seconds);
    Tween& prependInterval(float seconds);
    Tween& appendCallback(std::function<void()> fn);
    Tween& prependCallback(std::function<void()> fn);
    Tween& joinCallback(std::function<void()> fn);
    Tween& insertCallback(float atSeconds, std::function<void()> fn);

    bool operator==(const Tween& o) const { return core_ == o.core_; }
    detail::TweenCore* core() const { return core_.get(); }
    const std::shared_ptr<detail::TweenCore>& shared() const { return core_; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

using Sequence = Tween;

} // namespace engine

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
