// Collider outlines: F3 toggles them in the window, they reach the window's picture and
// never a screenshot.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/WindowRuntime.h"
#include "tests/support/TestWindow.h"

using namespace engine;

namespace {

// Scans the 5 by 5 block of pixels centred on (x, y), so a thin line that lands up to two pixels
// off still counts. The red limit keeps white or yellow pixels from passing as green.
bool greenNear(const Texture& t, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            Color c = t.colorAtScreenPoint(x + dx, y + dy);
            if (c.g > 0.6f && c.r < 0.5f) return true;
        }
    return false;
}

TEST(DebugDraw, F3ShowsOutlinesInTheWindowOnly) {
    auto rt = qtest::openTestWindow("quorvel-debugdraw-test");
    if (!rt) GTEST_SKIP() << "no SDL video";
    auto* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->transform()->setPosition({0, 0, -10});
    cam->backgroundColor = Color::black();
    GameObject::create("Box")->addComponent<BoxCollider2D>()->setSize({2, 2});
    ScriptedInput script;
    // The key is due two frames ahead: the first step must leave the outlines off, and they must
    // be on by the end of the third.
    script.key(Time::frameCount + 2, SDLK_F3);
    Engine::step(1.0f / 60);
    EXPECT_FALSE(DebugLines::visible);
    Engine::step(1.0f / 60);
    Engine::step(1.0f / 60);
    EXPECT_TRUE(DebugLines::visible);
    // The box's left edge, x = -1: 96 pixels a unit left of the centre (540 x 960, size 5).
    Vec3 edge = cam->worldToScreenPoint({-1, 0, 0});
    // With those numbers the edge falls at x = 270 - 96 = 174, halfway up at y = 480.
    int x = static_cast<int>(edge.x), y = static_cast<int>(edge.y);
    auto win = RenderPipeline::readWindowPixels();
    ASSERT_TRUE(win);
    EXPECT_TRUE(greenNear(*win, x, y));
    // Taken while the outlines are still switched on, so missing green means the capture leaves
    // them out.
    auto shot = RenderPipeline::capture();
    EXPECT_FALSE(greenNear(*shot, x, y));
    // The flag is static and would otherwise stay set for later tests in the same process.
    DebugLines::visible = false;
    Engine::reset();
}

} // namespace
