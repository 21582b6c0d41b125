/*
 * Turns time into written values: it waits out the delay, starts the tween, splits the time into a
 * loop and a position, and applies the eased result through the plugin or, for a sequence, moves a
 * playhead over its children. Top-level tweens enter through update() with a frame delta, nested
 * ones through driveTo() with a time set by their sequence; both lead to gotoFull() and render().
 * Callbacks and setters may kill the tween or destroy its target, so stillRunning() is asked again
 * before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {
namespace {

// Runs a copy, so that a callback may replace or clear itself.
void fire(const std::function<void()>& cb) {
    if (!cb) return;
    auto f = cb;
    f();
}

} // namespace

void TweenCore::setTarget(const Object* t) {
    target = t;
    targetLife = t ? t->lifeToken() : nullptr;
    targetGo = nullptr;
    targetGoLife.reset();
    if (!t) return;
    const GameObject* go = dynamic_cast<const GameObject*>(t);
    if (!go) {
        if (auto* c = dynamic_cast<const Component*>(t)) go = c->gameObject();
    }
    if (go) {
        targetGo = go;
        targetGoLife = go->lifeToken();
    }
}

bool TweenCore::ownersAlive() const {
    if (targetLife && !targetLife->alive) return false;
    for (auto& o : owners)
        if (!o->alive) return false;
    return true;
}

// Counts the children that depend on some object and how many of those can still run. A child
// sequence without target or owners is searched in turn; a plain tween without either is ignored.
void TweenCore::countTargets(int& targeted, int& alive) const {
    for (auto& it : items) {
        if (!it.tween) continue;
        const TweenCore& c = *it.tween;
        if (c.targetLife || !c.owners.empty()) {
            ++targeted;
            if (c.ownersAlive()) ++alive;
        } else if (c.isSequence) {
            c.countTargets(targeted, alive);
        }
    }
}

bool TweenCore::shouldDie() const {
    if (!ownersAlive()) return true;
    if (isSequence && !targetLife && owners.empty()) {
        int targeted = 0, alive = 0;
        countTargets(targeted, alive);
        // A sequence of callbacks only has targeted at 0 and must not die here.
        if (targeted > 0 && alive == 0) return true;
    }
    return false;
}

bool TweenCore::inScene(const Scene* s) const {
    if (targetLife) return targetGo && targetGoLife && targetGoLife->alive && targetGo->scene() == s;
    for (auto& it : items)
        if (it.tween && it.tween->inScene(s)) return true;
    return false;
}

bool TweenCore::targetsObject(const GameObject* go) const {
    // Liveness is part of the match because a new object can occupy a destroyed one's address.
    return target && targetLife && targetLife->alive && targetGo == go;
}

float TweenCore::easeAt(float lin) const {
    if (curve) return curve(lin);
    return Easing::evaluate(ease == Ease::Unset ? Tweens::kDefaultEase : ease, lin, easeP1, easeP2);
}

void TweenCore::startup() {
    if (startedUp) return;
    startedUp = true;
    if (isSequence) {
        std::stable_sort(items.begin(), items.end(), [](const SeqItem& a, const SeqItem& b) { return a.at < b.at; });
        return;
    }
    if (plugin) {
        plugin->start(relative);
        if (speedBased && !nested) {
            // Until now duration held the speed: a distance of 10 at 5 per second becomes 2
            // seconds. A nested tween keeps its duration, as its sequence has already reserved the
            // slot.
            double speed = duration;
            duration = speed > 0 ? plugin->distance() / speed : 0;
        }
    }
}

void TweenCore::update(double dt) {
    if (!active || !playing || complete) return;
    double d = dt;
    if (delayElapsed < delay) {
        delayElapsed += d;
        if (delayElapsed < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.2, 0.15 elapsed and a frame of 0.1,
        // the tween advances by 0.05.
        d = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!startedUp) startup();
    if (!startFired) {
        startFired = true;
        fire(cbStart);
        if (!stillRunning()) return;
    }
    gotoFull(fullPosition() + d, true, true);
}

void TweenCore::driveTo(double local, bool fireCallbacks) {
    if (!startedUp) startup();
    if (!startFired) {
        startFired = true;
        if (fireCallbacks) fire(cbStart);
        if (!stillRunning()) return;
    }
    gotoFull(local, fireCallbacks, fireCallbacks);
}

bool TweenCore::stillRunning() {
    if (!active) return false;
    if (ownersAlive()) return true;
    if (!nested) doKill(false);  // a callback destroyed the target or an owner
    return false;
}

void TweenCore::gotoFull(double t, bool fireOwn, bool fireNested) {
    if (!stillRunning()) return;
    // Written as a negation so that NaN also becomes 0.
    if (!(t >= 0)) t = 0;
    bool finishing = false;
    int newLoop = 0;
    double newPos = 0;
    if (duration <= 0) {
        finishing = true;
        newLoop = loops > 0 ? loops - 1 : 0;
        newPos = 0;
    } else {
        double total = totalDuration();
        // With duration 2 and 3 loops, t = 5 gives loop 2 at position 1, while t = 6 finishes in
        // loop 2 at position 2 instead of opening another loop.
        if (loops >= 0 && t >= total) {
            finishing = true;
            newLoop = loops - 1;
            newPos = duration;
        } else {
            newLoop = static_cast<int>(std::floor(t / duration));
            newPos = t - newLoop * duration;
            if (newPos < 0) newPos = 0;
            if (loops >= 0 && newLoop > loops - 1) {
                newLoop = loops - 1;
                newPos = duration;
            }
        }
    }
    if (complete && !finishing) complete = false;
    bool restartLoops = loopType != LoopType::Yoyo;
    // Each loop passed in one jump is first played to its end, so a long frame does not skip its
    // final value or its step callback. The last loop's step callback comes further down, on
    // finishing.
    while (loop < newLoop) {
        render(loop, duration, fireNested);
        if (!stillRunning()) return;
        ++loop;
        if (fireOwn) {
            fire(cbStep);
            if (!stillRunning()) return;
        }
        if (loopType == LoopType::Incremental && plugin) plugin->addLoopIncrement();
        // A Yoyo sequence leaves its children at their ends, since the next loop plays the
        // timeline backwards from there.
        if (isSequence && restartLoops) resetChildren();
    }
    if (loop > newLoop) {
        loop = newLoop;
        if (isSequence && restartLoops) resetChildren();
    }
    render(loop, newPos, fireNested);
    if (!stillRunning()) return;
    pos = newPos;
    if (fireOwn) {
        if (cbUpdate) cbUpdate();
        if (!stillRunning()) return;
    }
    if (finishing && !complete) {
        complete = true;
        if (fireOwn) {
            fire(cbStep);
            if (!stillRunning()) return;
            fire(cbComplete);
            if (!stillRunning()) return;
        }
        if (autoKill && !nested) doKill(true);
    }
}

void TweenCore::render(int loopIndex, double p, bool fireNested) {
    double lin = duration > 0 ? p / duration : 1.0;
    bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    float e = easeAt(static_cast<float>(backward ? 1.0 - lin : lin));
    if (isSequence) {
        // Eases such as OutBack overshoot 1, but the playhead must stay on the timeline.
        double tpos = std::clamp(static_cast<double>(e) * duration, 0.0, duration);
        if (duration <= 0) tpos = backward ? 0.0 : duration;
        driveChildren(seqPos, tpos, fireNested);
        seqPos = tpos;
    } else if (plugin) {
        plugin->apply(e);
    }
}

// Forward moves visit the items in start order and backward moves in reverse. Where children share
// a property, the later one therefore has the last word going forward and the earlier one going
// back.
void TweenCore::driveChildren(double from, double to, bool fireNested) {
    bool edge = seqFromStart;
    seqFromStart = false;
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (!stillRunning()) return;
            SeqItem& it = items[i];
            if (!it.tween) {
                // A callback exactly on a stop belongs to the move that arrives there, so the next
                // move does not repeat it. After a reset, edge lets the starting point count too,
                // or callbacks at time 0 would be missed.
                bool crossed = it.at <= to && (it.at > from || (edge && it.at >= from));
                if (crossed && fireNested) fire(it.callback);
                continue;
            }
            TweenCore* c = it.tween.get();
            if (to < it.at) continue;
            // Its end value was written before this move; driving it again would be wasted work.
            if (c->startedUp && c->complete && from > it.at + it.dur) continue;
            if (!c->ownersAlive()) continue;
            c->driveTo(std::min(to - it.at, it.dur), fireNested);
        }
    } else {
        for (size_t i = items.size(); i-- > 0;) {
            if (!stillRunning()) return;
            SeqItem& it = items[i];
            if (!it.tween) {
                if (it.at >= to && it.at < from && fireNested) fire(it.callback);
                continue;
            }
            TweenCore* c = it.tween.get();
            if (!c->startedUp || from < it.at) continue;
            if (to > it.at + it.dur) continue;
            if (!c->ownersAlive()) continue;
            double local = std::max(0.0, to - it.at);
            if (local <= 0 && c->fullPosition() <= 0 && !c->complete) continue;
            c->driveTo(local, fireNested);
        }
    }
}

void TweenCore::resetChildren() {
    // Goes in reverse so that, where children share a property, the earliest one writes its start
    // value last, which is how the sequence began.
    for (size_t i = items.size(); i-- > 0;) {
        TweenCore* c = items[i].tween.get();
        if (!c || !c->startedUp || !c->ownersAlive()) continue;
        c->loop = 0;
        c->pos = 0;
        c->complete = false;
        if (c->isSequence) c->resetChildren();
        else c->render(0, 0, false);
    }
    seqPos = 0;
    seqFromStart = true;
}

void TweenCore::rewindState() {
    if (startedUp) {
        if (isSequence) resetChildren();
        else if (plugin && ownersAlive()) render(0, 0, false);
    }
    loop = 0;
    pos = 0;
    complete = false;
}

// Startup has to come before totalDuration(), because a speed-based duration is known only then.
// The tween's own callbacks fire in any case; withCallbacks decides for the children. Endless
// loops have no end to jump to.
void TweenCore::completeNow(bool withCallbacks) {
    if (!stillRunning() || complete || loops < 0) return;
    if (!startedUp) startup();
    delayElapsed = delay;
    if (!startFired) {
        startFired = true;
        fire(cbStart);
        if (!stillRunning()) return;
    }
    gotoFull(totalDuration(), true, withCallbacks);
}

void TweenCore::doKill(bool fireKill) {
    if (!active) return;
    // Cleared before cbKill runs, so a kill from inside that callback returns at once.
    active = false;
    playing = false;
    if (fireKill && ownersAlive()) fire(cbKill);
    TweenManager::get().markDirty();
}

void TweenCore::release() {
    active = false;
    plugin.reset();
    curve = nullptr;
    cbStart = cbUpdate = cbStep = cbComplete = cbKill = nullptr;
    // Children are released too. Dropping plugins and callbacks frees what they captured,
    // including handles that could otherwise keep cores alive in a cycle.
    auto its = std::move(items);
    items.clear();
    for (auto& it : its)
        if (it.tween) it.tween->release();
}

} // namespace engine::detail
