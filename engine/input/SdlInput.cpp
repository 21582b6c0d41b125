/*
 * Maps SDL mouse, finger, key and text events to Input's feeding calls. handle() converts
 * positions to screen points and gives SDL's finger ids small touch ids, kept in a slot table from
 * finger down to finger up. The mouse and the fingers share the touch ids, so a flag records when
 * the mouse occupies touch 0. Nothing is applied here; Input queues it all for its next input
 * phase.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct FingerSlot {
    SDL_FingerID sdl;
    int id;
};
std::vector<FingerSlot>& fingers() {
    static std::vector<FingerSlot> f;
    return f;
}
bool g_mouseHeld = false;  // the real mouse holds touch 0

// Window points to screen points, through the screen's place in the (letterboxed) window.
Vec2 fromWindow(int x, int y) { return WindowRuntime::toScreenPoint(static_cast<float>(x), static_cast<float>(y)); }
// SDL reports finger positions as fractions of the window, so 0.5 in a window 800 wide becomes 400
// before the conversion that mouse points also go through.
Vec2 fromNormalized(float x, float y) {
    const SDL_Point w = WindowRuntime::windowSize();
    return WindowRuntime::toScreenPoint(x * static_cast<float>(w.x), y * static_cast<float>(w.y));
}

// The lowest free touch id, so the first finger is 0.
int fingerId(SDL_FingerID f, bool create) {
    // A known finger keeps its id. An unknown one gets a new slot only when create is set;
    // otherwise -1 tells the caller to ignore the event.
    auto& fs = fingers();
    auto it = std::find_if(fs.begin(), fs.end(), [f](const FingerSlot& s) { return s.sdl == f; });
    if (it != fs.end()) return it->id;
    if (!create) return -1;
    // Counting starts at 1 while the mouse holds touch 0. With ids 0 and 2 in use, a new finger
    // gets 1.
    int id = g_mouseHeld ? 1 : 0;
    while (std::any_of(fs.begin(), fs.end(), [id](const FingerSlot& s) { return s.id == id; })) ++id;
    fs.push_back({f, id});
    return id;
}

} // namespace

// Fingers still down at a reset are forgotten: their later motion and up events find no slot and
// are dropped until they touch again.
void SdlInput::reset() {
    fingers().clear();
    g_mouseHeld = false;
}

void SdlInput::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also synthesizes mouse events from touches. They are skipped here and below, since
        // the finger events already report the same contact and it would be fed twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        g_mouseHeld = true;
        Input::pointerDown(0, fromWindow(ev.button.x, ev.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        // Motion is passed on with no button held as well; Input then finds no touch to move and
        // just updates the mouse position.
        Input::pointerMove(0, fromWindow(ev.motion.x, ev.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        g_mouseHeld = false;
        Input::pointerUp(0, fromWindow(ev.button.x, ev.button.y));
        break;
    case SDL_FINGERDOWN:
        Input::pointerDown(fingerId(ev.tfinger.fingerId, true), fromNormalized(ev.tfinger.x, ev.tfinger.y));
        break;
    case SDL_FINGERMOTION: {
        int id = fingerId(ev.tfinger.fingerId, false);
        if (id >= 0) Input::pointerMove(id, fromNormalized(ev.tfinger.x, ev.tfinger.y));
        break;
    }
    case SDL_FINGERUP: {
        int id = fingerId(ev.tfinger.fingerId, false);
        if (id < 0) break;
        Input::pointerUp(id, fromNormalized(ev.tfinger.x, ev.tfinger.y));
        // The slot is released only after the id has been used for pointerUp. The id is then free
        // at once, and a new finger may take it in the same frame, which Input handles by reusing
        // the ended touch's entry.
        auto& fs = fingers();
        fs.erase(std::remove_if(fs.begin(), fs.end(), [&](const FingerSlot& s) { return s.sdl == ev.tfinger.fingerId; }),
                 fs.end());
        break;
    }
    case SDL_KEYDOWN:
        if (!ev.key.repeat) Input::keyDown(ev.key.keysym.sym);
        break;
    case SDL_KEYUP:
        Input::keyUp(ev.key.keysym.sym);
        break;
    case SDL_TEXTINPUT:
        Input::text(ev.text.text);
        break;
    default:
        break;
    }
}

} // namespace engine
