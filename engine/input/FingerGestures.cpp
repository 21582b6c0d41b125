/*
 * Turns the frame's touches into down, up and tap events by keeping one record for each finger
 * that is down. process() matches touches to records by finger id, adds a record when a finger
 * starts, updates its travel, and removes it at the end, raising the up event and then perhaps the
 * tap.
 */
#include "engine/input/FingerGestures.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct Tracked {
    int id;
    Vec2 start;
    double startTime;
    // Farthest distance from the start so far, so a finger that strays and comes back still fails
    // the tap test.
    float travel;
};

std::vector<Tracked>& tracked() {
    static std::vector<Tracked> t;
    return t;
}

} // namespace

float FingerGestures::tapMaxSeconds = 0.3f;
float FingerGestures::tapMaxDistance = 20.0f;

Event<const Finger&>& FingerGestures::onFingerDown() {
    static Event<const Finger&> e;
    return e;
}
Event<const Finger&>& FingerGestures::onFingerUp() {
    static Event<const Finger&> e;
    return e;
}
Event<const Finger&>& FingerGestures::onFingerTap() {
    static Event<const Finger&> e;
    return e;
}

void FingerGestures::reset() { tracked().clear(); }

void FingerGestures::process() {
    auto& tr = tracked();
    // Both must be empty: if only the touches are gone, the clean-up at the end still has records
    // to remove.
    if (tr.empty() && Input::touches().empty()) return;
    const double now = Time::unscaledTime;
    // Copy: handlers may feed input (which only queues) but must not see a changing list.
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        auto it = std::find_if(tr.begin(), tr.end(), [&](const Tracked& x) { return x.id == t.fingerId; });
        // A touch first seen already ended went down and up between frames. It gets a record here,
        // so its down event is raised before its up event, with an age of 0.
        const bool fresh = t.phase == TouchPhase::Began ||
                           (it == tr.end() && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled));
        if (fresh) {
            // A finger that went down (and maybe up again) since the last frame.
            if (it != tr.end()) tr.erase(it);
            tr.push_back({t.fingerId, t.startPosition, now, 0});
            it = tr.end() - 1;
            Finger f{t.fingerId, t.startPosition, t.startPosition, 0, 0};
            onFingerDown().raise(f);
            // A handler may have called reset(), which empties the list and leaves the iterator
            // invalid, so the record is looked up again.
            it = std::find_if(tr.begin(), tr.end(), [&](const Tracked& x) { return x.id == t.fingerId; });
            if (it == tr.end()) continue;
        }
        // A held or moving touch without a record, as after reset(), is passed over.
        if (it == tr.end()) continue;
        it->travel = std::max(it->travel, Vec2::distance(t.position, it->start));
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
        // Filled before the erase because it reads the start, time and travel through the
        // iterator.
        Finger f{t.fingerId, t.position, it->start, static_cast<float>(now - it->startTime), it->travel};
        tr.erase(it);
        onFingerUp().raise(f);
        // The small margin absorbs rounding at the time limit. A cancelled touch raises the up
        // event but no tap.
        if (t.phase == TouchPhase::Ended && f.age <= tapMaxSeconds + 1e-4f && f.travel <= tapMaxDistance)
            onFingerTap().raise(f);
    }
    // Fingers that vanished without an end (a reset of the touches) are forgotten.
    tr.erase(std::remove_if(tr.begin(), tr.end(),
                            [&](const Tracked& x) {
                                return std::none_of(touches.begin(), touches.end(),
                                                    [&](const Touch& t) { return t.fingerId == x.id; });
                            }),
             tr.end());
}

} // namespace engine
