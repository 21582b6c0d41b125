#pragma once
// Small helpers for the render and UI tests: a fixture with a fresh headless runtime and pointer
// scripting at screen points.
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

class UiFixture : public EngineFixture {
protected:
    void press(engine::Vec2 p, int id = 0) {
        engine::Input::pointerDown(id, p);
        step();
    }
    void move(engine::Vec2 p, int id = 0) {
        engine::Input::pointerMove(id, p);
        step();
    }
    void release(engine::Vec2 p, int id = 0) {
        engine::Input::pointerUp(id, p);
        step();
    }
    void click(engine::Vec2 p) {
        press(p);
        release(p);
    }
    // Press at a, move in n steps to b, release at b.
    void dragPath(engine::Vec2 a, engine::Vec2 b, int n = 6) {
        press(a);
        for (int i = 1; i <= n; ++i) move(a + (b - a) * (float(i) / n));
        release(b);
    }
    // The centre of a rect in screen pixels (overlay canvases).
    static engine::Vec2 centerOf(engine::RectTransform* rt) { return rt->worldRect().center(); }
};

} // namespace qtest
