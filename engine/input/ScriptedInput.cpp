/*
 * Plays a list of timed actions into Input, so tests can act as a user. The public calls wrap
 * Input or Gyroscope calls in lambdas and store them through add(); tick() runs in the input phase
 * ahead of Input's own hook, fires what is due and puts the follow-up steps back in the list as
 * new actions. Since the calls return the script itself, they can be chained. The hooks hold a
 * pointer to the script, which is why it cannot be copied and must unhook itself on destruction.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"

namespace engine {

ScriptedInput::ScriptedInput() {
    Input::install();
    inputHook_ = Engine::addHook(Phase::Input, [this] { tick(); }, kHookOrder);
    shutdownHook_ = Engine::addHook(Phase::Shutdown, [this] { actions_.clear(); });
}

ScriptedInput::~ScriptedInput() {
    Engine::removeHook(inputHook_);
    Engine::removeHook(shutdownHook_);
}

ScriptedInput& ScriptedInput::add(When w, std::function<void()> fn, std::vector<FollowUp> then) {
    actions_.push_back({w, std::move(fn), std::move(then)});
    return *this;
}

void ScriptedInput::tick() {
    const int64_t frame = Time::frameCount;
    const double now = Time::unscaledTime;
    // Actions in the order they were added; follow-ups join the list for later frames.
    std::vector<Action> due;
    std::vector<Action> keep;
    for (auto& a : actions_) {
        // A frame of 0 or more selects frame timing, otherwise seconds decide. Using <= lets an
        // action added too late fire at the next tick instead of never. The small tolerance
        // absorbs rounding in summed time steps: at 1.4999999999 an action set for 1.5 is due.
        bool isDue = a.when.frame >= 0 ? a.when.frame <= frame : now + 1e-9 >= a.when.seconds;
        (isDue ? due : keep).push_back(std::move(a));
    }
    // The remaining list is stored back before anything fires, so an action may itself add to the
    // script: the new entry goes into actions_, not into the list being walked, and is first
    // looked at in the next tick.
    actions_ = std::move(keep);
    for (auto& a : due) {
        if (a.fn) a.fn();
        // Follow-ups count from the frame that fired, not the one requested: a timed tap that
        // fires in frame 90 with a hold of 1 is released in frame 91.
        for (auto& f : a.then) actions_.push_back({When(frame + f.frames), std::move(f.fn), {}});
    }
}

ScriptedInput& ScriptedInput::press(When w, Vec2 pos, int finger) {
    return add(w, [=] { Input::pointerDown(finger, pos); });
}
ScriptedInput& ScriptedInput::move(When w, Vec2 pos, int finger) {
    return add(w, [=] { Input::pointerMove(finger, pos); });
}
ScriptedInput& ScriptedInput::release(When w, Vec2 pos, int finger) {
    return add(w, [=] { Input::pointerUp(finger, pos); });
}
ScriptedInput& ScriptedInput::tap(When w, Vec2 pos, int finger, int holdFrames) {
    // The hold is at least one frame, so a tap with holdFrames 0 still shows a Began before its
    // Ended.
    return add(w, [=] { Input::pointerDown(finger, pos); },
               {{std::max(1, holdFrames), [=] { Input::pointerUp(finger, pos); }}});
}
ScriptedInput& ScriptedInput::click(When w, Vec2 pos, int finger) {
    return add(w, [=] {
        Input::pointerDown(finger, pos);
        Input::pointerUp(finger, pos);
    });
}
ScriptedInput& ScriptedInput::drag(When w, Vec2 from, Vec2 to, int moveFrames, int finger) {
    std::vector<FollowUp> then;
    int n = std::max(1, moveFrames);
    for (int i = 1; i <= n; ++i) {
        // With from x 100, to x 300 and 4 moves, x becomes 150, 200, 250 and 300 in frames 1 to 4
        // after the press; the release follows in frame 5. Starting at i = 1 avoids a move that
        // goes nowhere.
        Vec2 p = Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(n));
        then.push_back({i, [=] { Input::pointerMove(finger, p); }});
    }
    then.push_back({n + 1, [=] { Input::pointerUp(finger, to); }});
    return add(w, [=] { Input::pointerDown(finger, from); }, std::move(then));
}
ScriptedInput& ScriptedInput::keyDown(When w, int k) {
    return add(w, [=] { Input::keyDown(k); });
}
ScriptedInput& ScriptedInput::keyUp(When w, int k) {
    return add(w, [=] { Input::keyUp(k); });
}
ScriptedInput& ScriptedInput::key(When w, int k, int holdFrames) {
    return add(w, [=] { Input::keyDown(k); }, {{std::max(1, holdFrames), [=] { Input::keyUp(k); }}});
}
ScriptedInput& ScriptedInput::text(When w, std::string utf8) {
    return add(w, [t = std::move(utf8)] { Input::text(t); });
}
ScriptedInput& ScriptedInput::tilt(When w, float rollDeg, float pitchDeg) {
    // The pose is set directly instead of being queued, yet it still precedes the
    // Gyroscope::update of the same frame, which Input calls from its later hook.
    return add(w, [=] { Gyroscope::setTilt(rollDeg, pitchDeg); });
}
ScriptedInput& ScriptedInput::call(When w, std::function<void()> fn) {
    return add(w, std::move(fn));
}

} // namespace engine
