/*
 * Implements the handle through which callers configure, control, query and compose tweens. A
 * handle shares ownership of a TweenCore, which does the timing and the writing; setters and
 * controls do nothing once that core is inactive, while queries such as duration() and loops()
 * still read it. Sequence builders turn what they are given into SeqItems with a start time and a
 * length, and grow the sequence's duration. They work only before the sequence starts, and a tween
 * that has joined is driven by its sequence alone.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::SeqItem;
using detail::TweenCore;

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

namespace {

TweenCore* live(const std::shared_ptr<TweenCore>& c) { return (c && c->active) ? c.get() : nullptr; }

// A sequence that can still take steps, else a log line.
TweenCore* buildable(const std::shared_ptr<TweenCore>& c, const char* what) {
    TweenCore* s = live(c);
    if (!s) return nullptr;
    if (!s->isSequence) {
        Log::error(std::string("Tween: ") + what + " on a tween that is not a sequence");
        return nullptr;
    }
    if (s->startedUp) {
        Log::error(std::string("Tween: ") + what + " on a sequence that has already started");
        return nullptr;
    }
    return s;
}

// A tween that can join a sequence, else a log line. Returns its whole length.
bool adoptable(TweenCore* seq, const Tween& t, double& dur) {
    TweenCore* c = live(t.shared());
    if (!c) {
        Log::error("Tween: cannot add a killed tween to a sequence");
        return false;
    }
    // A sequence inside itself would recurse, two parents would drive one core, and a started
    // tween has already read its start values.
    if (c == seq || c->nested || c->startedUp) {
        Log::error("Tween: a tween can join one sequence, before it starts");
        return false;
    }
    // An endless child would make the sequence's duration infinite, leaving no place for steps
    // after it.
    if (c->loops < 0) {
        Log::error("Tween: endless loops inside a sequence run once");
        c->loops = 1;
    }
    // From here on controllable() refuses the tween and auto-kill no longer ends it, so its
    // sequence can replay it.
    c->nested = true;
    c->playing = true;
    detail::TweenManager::get().markDirty();
    dur = c->totalDuration();
    return true;
}

} // namespace

bool Tween::isActive() const { return live(core_) != nullptr; }
bool Tween::isPlaying() const {
    TweenCore* c = live(core_);
    return c && c->playing && !c->complete;
}
bool Tween::isComplete() const { return core_ && core_->complete; }
bool Tween::isSequence() const { return core_ && core_->isSequence; }
bool Tween::isNested() const { return core_ && core_->nested; }

Tween& Tween::setDelay(float seconds) {
    if (TweenCore* c = live(core_)) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::setEase(Ease e) { return setEase(e, Easing::kDefault, Easing::kDefault); }
Tween& Tween::setEase(Ease e, float p1, float p2) {
    if (TweenCore* c = live(core_)) {
        c->ease = e;
        c->easeP1 = p1;
        c->easeP2 = p2;
        // easeAt() prefers a custom curve, so a leftover one would hide the ease just set.
        c->curve = nullptr;
    }
    return *this;
}
Tween& Tween::setEase(std::function<float(float)> curve) {
    if (TweenCore* c = live(core_)) c->curve = std::move(curve);
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    if (TweenCore* c = live(core_)) {
        // The sequence stored this tween's total length when it joined; new loops would no longer
        // fit that slot.
        if (c->nested) {
            Log::error("Tween: set the loops of a tween before adding it to a sequence");
            return *this;
        }
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::setRelative(bool relative) {
    if (TweenCore* c = live(core_)) c->relative = relative;
    return *this;
}
Tween& Tween::from(bool relative) {
    TweenCore* c = live(core_);
    if (c && c->plugin && !c->startedUp) {
        if (c->ownersAlive()) c->plugin->makeFrom(relative);
        c->relative = false;
    }
    return *this;
}
Tween& Tween::setSpeedBased(bool on) {
    if (TweenCore* c = live(core_)) c->speedBased = on;
    return *this;
}
Tween& Tween::setUnscaled(bool on) {
    if (TweenCore* c = live(core_)) c->unscaled = on;
    return *this;
}
Tween& Tween::setAutoKill(bool on) {
    if (TweenCore* c = live(core_)) c->autoKill = on;
    return *this;
}
Tween& Tween::setSnapping(bool on) {
    if (TweenCore* c = live(core_))
        if (c->plugin) c->plugin->setSnapping(on);
    return *this;
}
Tween& Tween::setTarget(const Object* target) {
    if (TweenCore* c = live(core_)) c->setTarget(target);
    return *this;
}
Tween& Tween::bindTo(const Object* owner) {
    if (TweenCore* c = live(core_))
        if (owner) c->owners.push_back(owner->lifeToken());
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (TweenCore* c = live(core_)) c->cbStart = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    if (TweenCore* c = live(core_)) c->cbUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
    if (TweenCore* c = live(core_)) c->cbStep = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (TweenCore* c = live(core_)) c->cbComplete = std::move(fn);
    return *this;
}
Tween& Tween::onKill(std::function<void()> fn) {
    if (TweenCore* c = live(core_)) c->cbKill = std::move(fn);
    return *this;
}

namespace {
// Refuses nested tweens: their position is derived from the sequence's, so moving one alone would
// put the two out of step.
TweenCore* controllable(const std::shared_ptr<TweenCore>& c) {
    TweenCore* t = live(c);
    if (t && t->nested) {
        Log::error("Tween: a tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return t;
}
} // namespace

Tween& Tween::play() {
    if (TweenCore* c = controllable(core_)) c->playing = true;
    return *this;
}
Tween& Tween::pause() {
    if (TweenCore* c = controllable(core_)) c->playing = false;
    return *this;
}
Tween& Tween::togglePause() {
    if (TweenCore* c = controllable(core_)) c->playing = !c->playing;
    return *this;
}
// Needs a tween that is still active, so one that finished with auto-kill on stays finished.
// startFired is not reset, so an onStart that has already fired does not fire again.
void Tween::restart(bool includeDelay) {
    TweenCore* c = controllable(core_);
    if (!c) return;
    c->rewindState();
    c->delayElapsed = includeDelay ? 0 : c->delay;
    c->playing = true;
}
void Tween::rewind(bool includeDelay) {
    TweenCore* c = controllable(core_);
    if (!c) return;
    c->rewindState();
    c->delayElapsed = includeDelay ? 0 : c->delay;
    c->playing = false;
}
void Tween::complete(bool withCallbacks) {
    if (TweenCore* c = controllable(core_)) c->completeNow(withCallbacks);
}
void Tween::kill(bool complete) {
    auto keep = core_;  // callbacks may drop the last handle
    TweenCore* c = controllable(keep);
    if (!c) return;
    // With auto-kill on, this already fires onKill; doKill() below then finds the tween inactive
    // and returns.
    if (complete) c->completeNow(false);
    c->doKill(true);
}
// Runs no callbacks on the way, except onKill if the jump ends an auto-kill tween. The delay
// counts as served and onStart as fired, so later updates carry on from the new position.
void Tween::gotoTime(float seconds, bool andPlay) {
    auto keep = core_;
    TweenCore* c = controllable(keep);
    if (!c) return;
    if (!c->ownersAlive()) return;
    if (!c->startedUp) c->startup();
    c->startFired = true;
    c->delayElapsed = c->delay;
    c->gotoFull(std::max(0.0f, seconds), false, false);
    if (c->active && c->complete && c->autoKill) c->doKill(true);
    c->playing = andPlay;
}

float Tween::duration(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops) return static_cast<float>(core_->totalDuration());
    return static_cast<float>(core_->duration);
}
float Tween::elapsed(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->fullPosition() : core_->pos);
}
float Tween::elapsedPercentage(bool includeLoops) const {
    if (!core_) return 0;
    double d = includeLoops ? core_->totalDuration() : core_->duration;
    if (std::isinf(d)) return 0;
    if (d <= 0) return core_->complete ? 1.0f : 0.0f;
    return static_cast<float>((includeLoops ? core_->fullPosition() : core_->pos) / d);
}
float Tween::delay() const { return core_ ? core_->delay : 0; }
int Tween::loops() const { return core_ ? core_->loops : 0; }
int Tween::completedLoops() const {
    if (!core_) return 0;
    // loop stops at loops - 1: after 3 loops it is 2, so completion has to report 3 from loops
    // itself.
    return core_->complete ? core_->loops : core_->loop;
}
const Object* Tween::target() const { return core_ ? core_->target : nullptr; }

// --- Sequences -----------------------------------------------------------------------

Tween& Tween::append(const Tween& t) {
    TweenCore* s = buildable(core_, "append");
    double dur = 0;
    // buildable() must be asked first, because adoptable() already marks the tween as nested.
    if (!s || !adoptable(s, t, dur)) return *this;
    TweenCore* c = t.core();
    // The delay becomes a gap on the timeline and is then cleared. In a sequence of 1 second, a
    // delay of 0.5 and a length of 2 put the step at 1.5 and the end at 3.5.
    double at = s->duration + c->delay;
    c->delay = 0;
    s->items.push_back(SeqItem{at, dur, t.shared(), nullptr});
    s->lastAppendAt = at;
    s->duration = at + dur;
    return *this;
}

Tween& Tween::prepend(const Tween& t) {
    TweenCore* s = buildable(core_, "prepend");
    double dur = 0;
    if (!s || !adoptable(s, t, dur)) return *this;
    TweenCore* c = t.core();
    // With a delay of 0.5 and a length of 2, a step at 0 moves to 2.5 and the new one starts at
    // 0.5.
    double shift = c->delay + dur;
    for (auto& it : s->items) it.at += shift;
    s->items.insert(s->items.begin(), SeqItem{c->delay, dur, t.shared(), nullptr});
    c->delay = 0;
    s->lastAppendAt = 0;
    s->duration += shift;
    return *this;
}

Tween& Tween::join(const Tween& t) {
    TweenCore* s = buildable(core_, "join");
    double dur = 0;
    if (!s || !adoptable(s, t, dur)) return *this;
    TweenCore* c = t.core();
    // Counts from the last appended step's start, not the sequence's end. If that step runs from
    // 1.5 to 3.5, a tween of 3 seconds without delay also starts at 1.5 and stretches the sequence
    // to 4.5.
    double at = s->lastAppendAt + c->delay;
    c->delay = 0;
    s->items.push_back(SeqItem{at, dur, t.shared(), nullptr});
    s->duration = std::max(s->duration, at + dur);
    return *this;
}

Tween& Tween::insert(float atSeconds, const Tween& t) {
    TweenCore* s = buildable(core_, "insert");
    double dur = 0;
    if (!s || !adoptable(s, t, dur)) return *this;
    TweenCore* c = t.core();
    // lastAppendAt stays as it is, so a later join() still lines up with the last appended step.
    double at = std::max(0.0f, atSeconds) + c->delay;
    c->delay = 0;
    s->items.push_back(SeqItem{at, dur, t.shared(), nullptr});
    s->duration = std::max(s->duration, at + dur);
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    // Needs no item: the next append() simply starts at the longer duration.
    if (TweenCore* s = buildable(core_, "appendInterval")) s->duration += std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::prependInterval(float seconds) {
    TweenCore* s = buildable(core_, "prependInterval");
    if (!s) return *this;
    double d = std::max(0.0f, seconds);
    for (auto& it : s->items) it.at += d;
    s->lastAppendAt += d;
    s->duration += d;
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> fn) {
    // Items with equal times keep their list order through the stable sort in startup(), so this
    // runs after whatever was added earlier at that time.
    if (TweenCore* s = buildable(core_, "appendCallback")) s->items.push_back(SeqItem{s->duration, 0, nullptr, std::move(fn)});
    return *this;
}

Tween& Tween::prependCallback(std::function<void()> fn) {
    // Goes in at the front so that it comes first among the items at time 0; nothing shifts, as a
    // callback has no length.
    if (TweenCore* s = buildable(core_, "prependCallback")) s->items.insert(s->items.begin(), SeqItem{0, 0, nullptr, std::move(fn)});
    return *this;
}

Tween& Tween::joinCallback(std::function<void()> fn) {
    if (TweenCore* s = buildable(core_, "joinCallback")) s->items.push_back(SeqItem{s->lastAppendAt, 0, nullptr, std::move(fn)});
    return *this;
}

Tween& Tween::insertCallback(float atSeconds, std::function<void()> fn) {
    if (TweenCore* s = buildable(core_, "insertCallback")) {
        double at = std::max(0.0f, atSeconds);
        s->items.push_back(SeqItem{at, 0, nullptr, std::move(fn)});
        // The playhead has to reach the callback: one at 5 in a 3 second sequence makes it 5
        // seconds long.
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

} // namespace engine
