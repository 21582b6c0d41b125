/*
 * Keeps one entry for each started routine or timed invocation and runs those whose wait is over.
 * While a coroutine runs, g_current points to its entry, so the awaitables can record on it which
 * handle to resume and what to wait for. Ending an entry only marks it dead; compact erases it
 * after a phase's loop, so indices hold while callbacks start or stop others. The frame phase
 * handles frame, time and predicate waits as well as invocations, and the end-of-frame phase
 * handles the remaining wait.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

// Start also stands for "running now": resume sets it, and the next awaitable replaces it. Done is
// set when the root coroutine reaches its end.
enum class Wait { Start, Frame, Scaled, Real, EndOfFrame, Until, Done };

struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    // Tells whether owner may still be dereferenced, since owner is a raw pointer that does not
    // keep the component alive.
    std::shared_ptr<LifeToken> ownerLife;
    // The entry owns root and destroys it in kill. leaf is only borrowed: it is the innermost
    // suspended coroutine, and differs from root while a nested routine is waiting.
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Wait wait = Wait::Start;
    int64_t frame = 0;
    double until = 0;
    std::function<bool()> pred;
    bool stopped = false;
    bool running = false;
    bool dead = false;
    // Invocations.
    bool isInvoke = false;
    std::function<void()> fn;
    float rate = 0;

    // An entry started without an owner has no token and counts as alive.
    bool ownerAlive() const { return !ownerLife || ownerLife->alive; }
};

namespace {
thread_local RoutineEntry* g_current = nullptr;
} // namespace

RoutineEntry* currentRoutineEntry() { return g_current; }
void setLeaf(RoutineEntry* e, std::coroutine_handle<> h) { if (e) e->leaf = h; }
void setWaitFrame(RoutineEntry* e) {
    if (!e) return;
    e->wait = Wait::Frame;
    e->frame = Time::frameCount;
}
void setWaitSeconds(RoutineEntry* e, double s, bool real) {
    if (!e) return;
    e->wait = real ? Wait::Real : Wait::Scaled;
    e->frame = Time::frameCount;
    // Stores an absolute deadline on the chosen clock, so a wait of 2 s begun at 5.0 ends at 7.0.
    e->until = (real ? Time::unscaledTime : Time::time) + s;
}
void setWaitEndOfFrame(RoutineEntry* e) {
    if (!e) return;
    e->wait = Wait::EndOfFrame;
    e->frame = Time::frameCount;
}
void setWaitUntil(RoutineEntry* e, std::function<bool()> pred) {
    if (!e) return;
    e->wait = Wait::Until;
    e->pred = std::move(pred);
}
void markRootDone(RoutineEntry* e) { if (e) e->wait = Wait::Done; }

} // namespace detail

// Logs and swallows the exception. The coroutine then goes on to its final suspend, so a parent
// awaiting it resumes as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::error("Exception in routine");
    }
}

namespace {
using detail::RoutineEntry;
using detail::Wait;

struct State {
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    RoutineId next = 0;
    bool compactNeeded = false;
};
State& st() {
    static State s;
    return s;
}

void kill(RoutineEntry* e) {
    if (e->dead) return;
    if (e->running) {  // stopped from inside itself: ends at its next wait
        // A coroutine must not be destroyed while it executes, so this only leaves a mark. resume
        // calls kill again once control is back.
        e->stopped = true;
        return;
    }
    // Set before the frame is destroyed, because destructors in it may stop this entry again; that
    // call then returns at once.
    e->dead = true;
    // Invocations are left out because startInvoke does not raise the count.
    if (e->owner && e->ownerAlive() && !e->isInvoke && e->owner->routineCount_ > 0) --e->owner->routineCount_;
    if (e->root) {
        auto h = e->root;
        e->root = {};
        h.destroy();
    }
    e->fn = nullptr;
    e->pred = nullptr;
    st().compactNeeded = true;
}

// Summed frame times round: ten steps of 0.1 add up to just under 1.0, and without this margin a 1
// s wait would last a frame longer.
constexpr double kEps = 1e-6;

// Frame and time waits need a later frame than the one they began in, so even seconds(0) waits for
// the next frame. The predicate of an Until wait is called here on each check.
bool ready(RoutineEntry* e, bool endOfFrame) {
    switch (e->wait) {
    case Wait::Frame: return !endOfFrame && Time::frameCount > e->frame;
    case Wait::Scaled: return !endOfFrame && Time::frameCount > e->frame && Time::time + kEps >= e->until;
    case Wait::Real: return !endOfFrame && Time::frameCount > e->frame && Time::unscaledTime + kEps >= e->until;
    case Wait::EndOfFrame: return endOfFrame;
    case Wait::Until: return !endOfFrame && e->pred && e->pred();
    default: return false;
    }
}

void resume(RoutineEntry* e) {
    // A routine may start another one, which resumes inside this call. Restoring the previous
    // entry lets the outer routine's next wait land on its own entry.
    RoutineEntry* prev = detail::g_current;
    detail::g_current = e;
    e->running = true;
    e->wait = Wait::Start;
    e->leaf.resume();
    e->running = false;
    detail::g_current = prev;
    if (e->wait == Wait::Done || e->stopped) kill(e);
}

bool ownerActive(RoutineEntry* e) {
    if (!e->ownerLife) return true;
    if (!e->ownerLife->alive) return false;
    GameObject* go = e->owner->gameObject();
    return go && go->activeInHierarchy();
}

void compact() {
    auto& s = st();
    if (!s.compactNeeded) return;
    s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [](auto& e) { return e->dead; }), s.entries.end());
    s.compactNeeded = false;
}


} // namespace

// Takes over the coroutine and runs it to its first wait before returning. Returns 0 for an empty
// routine or an inactive owner; real ids start at 1.
RoutineId RoutineScheduler::start(Component* owner, Routine r) {
    auto h = r.release();
    if (!h) return 0;
    if (owner && (!owner->alive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
        Log::warning("Routine couldn't be started because the object '" + (owner->gameObject() ? owner->gameObject()->name() : std::string()) + "' is inactive");
        h.destroy();
        return 0;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++st().next;
    e->owner = owner;
    if (owner) e->ownerLife = owner->lifeToken();
    e->root = h;
    e->leaf = h;
    // The entry is held by pointer, so its address stays valid even if the routine starts others
    // and the vector reallocates.
    RoutineEntry* raw = e.get();
    st().entries.push_back(std::move(e));
    // Counted before the first resume, since a routine that ends without waiting is killed in
    // there and lowers the count again.
    if (owner) ++owner->routineCount_;
    RoutineId id = raw->id;
    resume(raw);
    return id;
}

RoutineId RoutineScheduler::startInvoke(Component* owner, float delay, float rate, std::function<void()> fn) {
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++st().next;
    e->owner = owner;
    if (owner) e->ownerLife = owner->lifeToken();
    e->isInvoke = true;
    e->fn = std::move(fn);
    e->rate = rate;
    e->wait = Wait::Scaled;
    // Even with a delay of 0 the call comes in a later frame, not in the current one.
    e->frame = Time::frameCount;
    e->until = Time::time + delay;
    RoutineId id = e->id;
    st().entries.push_back(std::move(e));
    return id;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : st().entries)
        if (e->id == id && !e->dead) {
            kill(e.get());
            return;
        }
}

void RoutineScheduler::stopAllOf(Component* owner, bool routines, bool invokes) {
    for (auto& e : st().entries) {
        if (e->dead || e->owner != owner) continue;
        if ((e->isInvoke && invokes) || (!e->isInvoke && routines)) {
            kill(e.get());
        }
    }
}

bool RoutineScheduler::isRunning(RoutineId id) {
    for (auto& e : st().entries)
        if (e->id == id) return !e->dead && !e->stopped;
    return false;
}

size_t RoutineScheduler::count() {
    size_t n = 0;
    for (auto& e : st().entries)
        if (!e->dead) ++n;
    return n;
}

void RoutineScheduler::runFramePhase() {
    auto& entries = st().entries;
    // Fixing the count leaves entries added during the loop for the next phase. Access goes by
    // index because such additions can reallocate the vector.
    size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = entries[i].get();
        if (e->dead) continue;
        if (e->isInvoke) {
            // An invocation needs only a living owner and still fires on an inactive object,
            // whereas a routine is ended there.
            if (!e->ownerAlive()) { kill(e); continue; }
            if (!ready(e, false)) continue;
            // Copied because kill clears e->fn, either just below for a single call or from within
            // the callback when it stops itself.
            auto fn = e->fn;
            if (e->rate > 0) {
                // Advances from the due time rather than from now, so lateness does not add up: at
                // rate 0.5, a call made at 0.53 is followed by one due at 1.0. At most one call is
                // made per phase.
                e->until += e->rate;
                e->frame = Time::frameCount;
            } else {
                kill(e);
            }
            try {
                if (fn) fn();
            } catch (const std::exception& ex) {
                Log::error(std::string("Exception in invoke: ") + ex.what());
            }
            continue;
        }
        if (!ownerActive(e)) {
            kill(e);
            continue;
        }
        if (ready(e, false)) resume(e);
    }
    compact();
}

void RoutineScheduler::runEndOfFramePhase() {
    auto& entries = st().entries;
    size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = entries[i].get();
        // Each entry is visited once, so a routine that waits for the end of the frame again
        // resumes in the next such phase.
        if (e->dead || e->isInvoke || e->wait != Wait::EndOfFrame) continue;
        if (!ownerActive(e)) {
            kill(e);
            continue;
        }
        resume(e);
    }
    compact();
}

void RoutineScheduler::clear() {
    auto& s = st();
    // Moved out first so that destructors run by kill see an empty list instead of changing the
    // one being walked.
    auto entries = std::move(s.entries);
    s.entries.clear();
    for (auto& e : entries) {
        e->running = false;
        kill(e.get());
    }
    s.compactNeeded = false;
}

// The predicate is first called as soon as the routine starts; if it is true then, the routine
// ends without waiting a frame.
Routine Routine::fromPredicate(std::function<bool()> stepUntilDone) {
    while (!stepUntilDone()) co_await nextFrame();
}

} // namespace engine
