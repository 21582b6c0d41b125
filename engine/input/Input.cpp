/*
 * Turns pointer, key and text events into state that can be polled once per frame. The feeding
 * calls at the bottom only append to a queue; applyFrame, hooked into the engine's input phase,
 * replays that queue in order of arrival and rewrites the touches, the held, down and up sets and
 * the typed text. The getters just read this shared state, so what they return stays the same
 * between two input phases, except after a reset. Gyroscope and gesture processing follow the
 * replay, and frameApplied is raised last.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/SdlInput.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text };
struct Pending {
    Kind kind;
    int id = 0;
    Vec2 pos;
    std::string text;
};

struct State {
    bool installed = false;
    // Events fed since the last input phase; their order matters, since a Down and an Up of the
    // same id give different results when swapped.
    std::vector<Pending> queue;
    std::vector<Touch> touches;
    Vec2 mouse;
    // Held sets persist across frames, while the down and up sets hold just the changes of the
    // current frame. One button can be in both down and up when it was pressed and released
    // between two frames.
    std::set<int> buttonsHeld, buttonsDown, buttonsUp;
    std::set<int> keysHeld, keysDown, keysUp;
    std::string text;
};
State& st() {
    static State s;
    return s;
}

void applyFrame() {
    auto& s = st();
    // Drop touches that ended last frame; the rest become stationary until moved.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    // The queue is taken out before the replay, so an event fed later in this phase, for instance
    // by a frameApplied listener, waits for the next frame. The clear() is needed because a
    // moved-from vector has unspecified contents.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& p : queue) {
        // For key events the id is a keycode and may match a finger by chance, but the key and
        // text cases do not use this iterator.
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == p.id; });
        switch (p.kind) {
        case Kind::Down: {
            // A second Down for a finger that is still held is ignored. A touch found as Ended
            // here ended within this same batch, as older ones were dropped above; the new press
            // takes over its entry, so an id never appears twice in the list.
            if (it != s.touches.end() && it->phase != TouchPhase::Ended) break;
            Touch t;
            t.fingerId = p.id;
            t.position = t.startPosition = p.pos;
            t.phase = TouchPhase::Began;
            if (it != s.touches.end()) *it = t;
            else s.touches.push_back(t);
            if (p.id == 0) {
                s.mouse = p.pos;
                s.buttonsHeld.insert(0);
                s.buttonsDown.insert(0);
            }
            break;
        }
        case Kind::Move:
            if (p.id == 0) s.mouse = p.pos;
            if (it != s.touches.end() && it->phase != TouchPhase::Ended) {
                // Deltas add up over the batch: moves from x 10 to 14 and then to 20 in one frame
                // leave a delta of 10.
                it->deltaPosition += p.pos - it->position;
                it->position = p.pos;
                // A touch that began in this frame stays Began even if it also moved, or pollers
                // would miss the start of the press.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case Kind::Up:
            if (p.id == 0) {
                s.mouse = p.pos;
                // Button up is reported only if the button was held, so a stray Up leaves no
                // release without a press.
                if (s.buttonsHeld.erase(0)) s.buttonsUp.insert(0);
            }
            if (it != s.touches.end()) {
                it->deltaPosition += p.pos - it->position;
                it->position = p.pos;
                // This overrides Began, so a press and release in one batch show only as Ended,
                // while buttonsDown and buttonsUp both contain 0.
                it->phase = TouchPhase::Ended;
            }
            break;
        case Kind::KeyDown:
            // insert() reports false for a key already held, which keeps a repeated KeyDown from
            // counting as a new press.
            if (s.keysHeld.insert(p.id).second) s.keysDown.insert(p.id);
            break;
        case Kind::KeyUp:
            if (s.keysHeld.erase(p.id)) s.keysUp.insert(p.id);
            break;
        case Kind::Text:
            s.text += p.text;
            break;
        }
    }
    // These run after the replay, so whatever they poll through Input is already this frame's
    // state.
    Gyroscope::update(Time::unscaledDeltaTime);
    FingerGestures::process();
    Input::frameApplied().raise();
}

} // namespace

void Input::install() {
    if (st().installed) return;
    st().installed = true;
    // The order -100 leaves room for ScriptedInput's hook at -200, whose events must be in the
    // queue before applyFrame takes it.
    Engine::addHook(Phase::Input, applyFrame, -100);
    Engine::addHook(Phase::Shutdown, [] { Input::reset(); });
    WindowRuntime::sdlEvents().add([](const SDL_Event& ev) { SdlInput::handle(ev); });
}

// Installed as soon as the input module is part of the program, so that the window
// runtime's SDL events reach it without the app wiring anything.
namespace {
// Runs during static initialization. The state lives in a function-local static, so st() is usable
// here whatever the order in which files are initialized.
[[maybe_unused]] const bool g_autoInstalled = (Input::install(), true);
}

// The installed flag is left set because the hooks are not removed here; clearing it would make
// the next install() register them twice. The mouse position is kept too.
void Input::reset() {
    auto& s = st();
    s.queue.clear();
    s.touches.clear();
    s.buttonsHeld.clear();
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    FingerGestures::reset();
    Gyroscope::reset();
    SdlInput::reset();
}

int Input::touchCount() { return static_cast<int>(st().touches.size()); }
Touch Input::getTouch(int i) {
    // An index out of range yields a default Touch, whose finger is 0 and phase is Began, so
    // callers must check touchCount() rather than the result.
    if (i < 0 || i >= touchCount()) return {};
    return st().touches[static_cast<size_t>(i)];
}
// This refers to the live list, which the next input phase edits in place; copy it to keep it
// longer than a frame.
const std::vector<Touch>& Input::touches() { return st().touches; }
Vec2 Input::mousePosition() { return st().mouse; }
bool Input::getMouseButton(int b) { return st().buttonsHeld.count(b) > 0; }
bool Input::getMouseButtonDown(int b) { return st().buttonsDown.count(b) > 0; }
bool Input::getMouseButtonUp(int b) { return st().buttonsUp.count(b) > 0; }
bool Input::getKey(int k) { return st().keysHeld.count(k) > 0; }
bool Input::getKeyDown(int k) { return st().keysDown.count(k) > 0; }
bool Input::getKeyUp(int k) { return st().keysUp.count(k) > 0; }
bool Input::anyKeyDown() { return !st().keysDown.empty() || !st().buttonsDown.empty(); }
const std::string& Input::inputString() { return st().text; }

void Input::pointerDown(int id, Vec2 p) { install(); st().queue.push_back({Kind::Down, id, p, {}}); }
void Input::pointerMove(int id, Vec2 p) { install(); st().queue.push_back({Kind::Move, id, p, {}}); }
void Input::pointerUp(int id, Vec2 p) { install(); st().queue.push_back({Kind::Up, id, p, {}}); }
void Input::keyDown(int k) { install(); st().queue.push_back({Kind::KeyDown, k, {}, {}}); }
void Input::keyUp(int k) { install(); st().queue.push_back({Kind::KeyUp, k, {}, {}}); }
void Input::text(const std::string& t) { install(); st().queue.push_back({Kind::Text, 0, {}, t}); }

Event<>& Input::frameApplied() {
    static Event<> e;
    return e;
}

} // namespace engine
