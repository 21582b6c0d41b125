#pragma once
// Scripted input for tests and demos: presses, moves, releases, taps, drags, keys, text
// and tilts at a given frame (Time::frameCount of the frame that sees them) or at a given
// unscaled time. Actions are fed to Input in the frame's input phase, before Input applies
// them, so an action at frame N shows in the polled state of frame N:
//
//   ScriptedInput script;
//   script.tap(5, {100, 200});                        // Began at frame 5, Ended at frame 6
//   script.click(8, {100, 200});                      // down and up within frame 8
//   script.drag(10, {100, 100}, {300, 100}, 4);       // down at 10, moves 11..14, up at 15
//   script.key(ScriptedInput::When::at(1.5), SDLK_a); // down in the first frame at 1.5 s
//
// Follow-up steps (a tap's release, a drag's moves) count frames from the frame in which
// the action fired. The script removes its hook when destroyed and forgets its pending
// actions when the engine resets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class ScriptedInput {
public:
    struct When {
        int64_t frame = -1;
        double seconds = -1;
        When(int64_t f) : frame(f) {}
        When(int f) : frame(f) {}
        static When at(double unscaledSeconds) {
            When w(int64_t{-1});
            w.seconds = unscaledSeconds;
            return w;
        }
    };

    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& press(When w, Vec2 pos, int finger = 0);
    ScriptedInput& move(When w, Vec2 pos, int finger = 0);
    ScriptedInput& release(When w, Vec2 pos, int finger = 0);
    // Press, then release at the same point holdFrames later.
    ScriptedInput& tap(When w, Vec2 pos, int finger = 0, int holdFrames = 1);
    // Press and release at the same point within one frame (a quick tap between two frames):
    // the touch shows only as Ended, and the UI still sees the press before the release.
    ScriptedInput& click(When w, Vec2 pos, int finger = 0);
    // Press at from, then moveFrames moves spread evenly up to `to`, then release at `to`
    // on the frame after the last move.
    ScriptedInput& drag(When w, Vec2 from, Vec2 to, int moveFrames, int finger = 0);
    ScriptedInput& keyDown(When w, int key);
    ScriptedInput& keyUp(When w, int key);
    // Key down, then up holdFrames later.
    ScriptedInput& key(When w, int key, int holdFrames = 1);
    ScriptedInput& text(When w, std::string utf8);
    // Sets the gyroscope's pose (see Gyroscope::setTilt).
    ScriptedInput& tilt(When w, float rollDeg, float pitchDeg);
    // Any custom step.
    ScriptedInput& call(When w, std::function<void()> fn);

    size_t pending() const { return actions_.size(); }
    bool done() const { return actions_.empty(); }
    void clear() { actions_.clear(); }

    // The hook order: before Input applies the frame (-100).
    static constexpr int kHookOrder = -200;

private:
    struct FollowUp {
        int frames;
        std::function<void()> fn;
    };
    struct Action {
        When when;
        std::function<void()> fn;
        std::vector<FollowUp> then;
    };
    ScriptedInput& add(When w, std::function<void()> fn, std::vector<FollowUp> then = {});
    void tick();

    std::vector<Action> actions_;
    HookId inputHook_ = 0;
    HookId shutdownHook_ = 0;
};

} // namespace engine
