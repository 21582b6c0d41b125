#pragma once
// Internal state of a tween or sequence, shared by Tween handles and the tween manager.
// Not part of the public API.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {
class GameObject;
class Scene;
}

namespace engine::detail {

struct TweenCore;

struct SeqItem {
    double at = 0;
    double dur = 0;                     // the child's whole length, loops included
    std::shared_ptr<TweenCore> tween;   // null for a callback
    std::function<void()> callback;
};

struct TweenCore {
    bool isSequence = false;
    std::unique_ptr<TweenPlugin> plugin;

    // Settings.
    float delay = 0;
    double duration = 0;  // one loop; a speed until start for speed-based tweens
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float easeP1 = Easing::kDefault, easeP2 = Easing::kDefault;
    std::function<float(float)> curve;
    bool relative = false, speedBased = false, unscaled = false, autoKill = true;

    // Binding.
    const Object* target = nullptr;
    std::shared_ptr<LifeToken> targetLife;
    const GameObject* targetGo = nullptr;
    std::shared_ptr<LifeToken> targetGoLife;
    std::vector<std::shared_ptr<LifeToken>> owners;

    // State.
    bool active = true;      // not killed
    bool playing = true;     // not paused
    bool startedUp = false;  // start values read
    bool startFired = false;
    bool complete = false;
    bool nested = false;     // driven by a sequence
    int64_t bornFrame = -1;  // the frame it was made in (-1: made between frames)
    double delayElapsed = 0;
    double pos = 0;          // within the current loop
    int loop = 0;            // index of the current loop

    // Sequence timeline.
    std::vector<SeqItem> items;
    double lastAppendAt = 0;
    double seqPos = 0;       // timeline position last rendered
    bool seqFromStart = true;

    // Callbacks.
    std::function<void()> cbStart, cbUpdate, cbStep, cbComplete, cbKill;

    double totalDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return duration * loops;
    }
    double fullPosition() const { return loop * duration + pos; }

    void setTarget(const Object* t);
    bool ownersAlive() const;
    bool shouldDie() const;
    void countTargets(int& targeted, int& alive) const;
    bool inScene(const Scene* s) const;
    bool targetsObject(const GameObject* go) const;

    bool stillRunning();
    float easeAt(float lin) const;
    void startup();
    void update(double dt);
    void driveTo(double local, bool fire);
    void gotoFull(double t, bool fireOwn, bool fireNested);
    void render(int loopIndex, double p, bool fireNested);
    void driveChildren(double from, double to, bool fireNested);
    void resetChildren();
    void rewindState();
    void completeNow(bool withCallbacks);
    void doKill(bool fireKill);
    void release();
};

} // namespace engine::detail
