#pragma once
// Translates SDL events into engine::Input feeding: the mouse as touch 0 (left button),
// fingers as touches (the first finger down is touch 0, so touches also drive the mouse),
// keys by keycode (repeats ignored) and typed text. SDL's window coordinates (y down)
// become screen pixels from the bottom-left corner, y up.
#include <SDL.h>

namespace engine {

class SdlInput {
public:
    static void handle(const SDL_Event& ev);
    static void reset();
};

} // namespace engine
