#pragma once
// Input polling: touches (the mouse acts as touch 0), mouse buttons and position, keys.
// Screen points are pixels from the bottom-left corner, y up. Events that arrive between
// frames (SDL, or scripted by tests) are applied in the frame's input phase, so a press
// shows as Began for exactly one frame and a release as Ended for exactly one frame.
// Finger gestures, the gyroscope and scripted input (tests) have their own headers:
// FingerGestures.h, Gyroscope.h, ScriptedInput.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    Vec2 startPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // Registers the input phase hook (idempotent; the runtimes call it).
    static void install();
    static void reset();

    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    static Vec2 mousePosition();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);

    // Keys by SDL keycode.
    static bool getKey(int key);
    static bool getKeyDown(int key);
    static bool getKeyUp(int key);
    static bool anyKeyDown();
    // Text typed this frame (SDL text input).
    static const std::string& inputString();

    // Feeding: the SDL layer and scripted input call these; they take effect at the next
    // input phase. Pointer id 0 is the mouse / first finger.
    static void pointerDown(int id, Vec2 screenPos);
    static void pointerMove(int id, Vec2 screenPos);
    static void pointerUp(int id, Vec2 screenPos);
    static void keyDown(int key);
    static void keyUp(int key);
    static void text(const std::string& utf8);

    // Raised in the input phase after the frame's state is applied.
    static Event<>& frameApplied();
};

} // namespace engine
