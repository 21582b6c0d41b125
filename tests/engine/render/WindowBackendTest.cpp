// The SDL window backend (SDL_RenderGeometry) draws what the software renderer draws; it
// redraws only what changed and nothing for a still frame; the screen keeps its portrait
// shape in a window of any shape (letterbox), and mouse positions follow it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/WindowRuntime.h"
#include "engine/ui/UI.h"
#include "tests/support/TestWindow.h"

using namespace engine;

namespace {

// Share of sampled pixels (every third row and column) where two images differ visibly.
int differingPixels(const Texture& a, const Texture& b, int& total) {
    // The loops take their bounds from a and read b at the same points, so b is expected to have
    // a's size. The total is reset here and counts samples, not pixels: a 540 by 960 image gives
    // 180 * 320 = 57600.
    int differ = 0;
    total = 0;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) {
            Color p = a.colorAtScreenPoint(x, y), q = b.colorAtScreenPoint(x, y);
            ++total;
            // The three channel differences are summed and alpha is ignored: one channel off by
            // 0.1 passes, while three channels off by 0.1 each add up to 0.3 and count.
            if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.15f) ++differ;
        }
    return differ;
}

TEST(WindowBackend, MatchesTheSoftwareRenderer) {
    auto rt = qtest::openTestWindow("quorvel-window-test");
    if (!rt) GTEST_SKIP() << "no SDL video";
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->orthographic = false;
    cam->transform()->setPosition({0, 0, -10});
    cam->backgroundColor = Color(0.1f, 0.2f, 0.3f);
    GameObject* box = GameObject::create("Box");
    box->transform()->setEulerAngles({20, 30, 0});
    box->addComponent<MeshFilter>()->mesh = Mesh::box({3, 3, 3});
    box->addComponent<MeshRenderer>()->material.color = Color(1, 0.5f, 0);
    Canvas* c = UI::canvas("C");
    Image* panel = UI::panel(c->gameObject(), "Panel", Color(0, 0.6f, 0.2f), 40, {600, 300});
    panel->rectTransform()->setAnchoredPosition({0, 600});
    UI::text(c->gameObject(), "T", "Hello", 60, Color::white())->rectTransform()->setAnchoredPosition({0, -600});
    Engine::step(1.0f / 60);
    // No step runs between the window read and the software capture, so both show the same scene
    // state.
    auto win = RenderPipeline::readWindowPixels();
    ASSERT_TRUE(win);
    auto soft = RenderPipeline::capture();
    ASSERT_EQ(win->width(), soft->width());
    ASSERT_EQ(win->height(), soft->height());
    // Edges may differ by rasterisation rules; nearly every pixel must agree.
    int total = 0;
    const int differ = differingPixels(*win, *soft, total);
    // Two percent of the samples may differ; for 57600 samples that allows fewer than 1152, room
    // for the edges of the turned box and the text but not for a missing shape.
    EXPECT_LT(differ, total / 50) << differ << " of " << total;
    // The panel's centre: 600 canvas units up at half scale is 300 pixels above the middle, 480 +
    // 300 = 780 with y counted upwards. This catches the case where both renderers agree on a
    // picture without the panel.
    EXPECT_NEAR(win->colorAtScreenPoint(270, 780).g, 0.6f, 0.05f);
}

TEST(WindowBackend, RedrawsOnlyWhatChangedAndNothingForAStillFrame) {
    auto rt = qtest::openTestWindow("quorvel-window-test");
    if (!rt) GTEST_SKIP() << "no SDL video";
    // The test drives its own backend on the runtime's renderer, so lastRedrawn() answers for the
    // lists passed in below.
    SdlRenderBackend backend(WindowRuntime::renderer());
    auto stripes = std::make_shared<Texture>(4, 4, 0xFF2040C0u);
    stripes->setPixel(0, 0, 0xFFFFFFFFu);
    // Builds a new list on each call, so a still frame has to be recognised by what the list holds
    // and not by its being the same object. Only the box's x and colour can vary.
    auto frame = [&](float boxX, uint32_t boxColor) {
        DrawList l;
        l.reset(540, 960);
        l.clear(0xFF101820u);
        l.addRect(nullptr, 20, 20, 520, 300, 0, 0, 1, 1, 0xFF30A050u);
        l.addRect(nullptr, boxX, 400, boxX + 60, 460, 0, 0, 1, 1, boxColor);
        l.addRect(stripes.get(), 100, 600, 300, 800, 0, 0, 1, 1, 0xFFFFFFFFu);
        return l;
    };
    auto matchesSoftware = [&](const DrawList& l) {
        auto win = RenderPipeline::readWindowPixels();
        // The 1 by 1 size is a placeholder; rendering gives the texture the list's size, which the
        // width check below relies on.
        Texture soft(1, 1);
        SoftwareRasterizer::render(l, soft);
        ASSERT_TRUE(win);
        ASSERT_EQ(win->width(), soft.width());
        int total = 0;
        // No difference is tolerated here, unlike in the scene test: the rectangles are
        // axis-aligned on whole pixels, so there are no slanted edges to rasterise differently.
        EXPECT_EQ(differingPixels(*win, soft, total), 0);
    };

    DrawList first = frame(100, 0xFFE04030u);
    EXPECT_TRUE(backend.render(first));
    // A new backend has no earlier frame to compare with, so its first region is the whole screen.
    EXPECT_EQ(backend.lastRedrawn(), first.full());
    matchesSoftware(first);
    // The same list again: nothing drawn.
    EXPECT_FALSE(backend.render(frame(100, 0xFFE04030u)));
    EXPECT_TRUE(backend.lastRedrawn().empty());

    // The box moves: the region covers where it was and where it is, and little else.
    DrawList moved = frame(160, 0xFFE04030u);
    EXPECT_TRUE(backend.render(moved));
    const ClipRect r = backend.lastRedrawn();
    // The box covered x 100 to 160 and now covers 160 to 220, so the region must span at least 100
    // to 220 across and 400 to 460 down.
    EXPECT_LE(r.x0, 100);
    EXPECT_GE(r.x1, 220);
    EXPECT_LE(r.y0, 400);
    EXPECT_GE(r.y1, 460);
    // The two places together take 120 * 60 = 7200 pixels. The limit of 20000 leaves room for a
    // margin yet rules out a full redraw of 540 * 960 = 518400.
    EXPECT_LT((r.x1 - r.x0) * (r.y1 - r.y0), 200 * 100);
    matchesSoftware(moved);

    // A texture whose pixels changed (its version moved) redraws where it is drawn.
    stripes->fill(0xFFF0D020u);
    // The next list has the same rectangles and the same texture pointer as the last one, so the
    // changed version is what tells the backend to draw.
    stripes->markChanged();
    DrawList recoloured = frame(160, 0xFFE04030u);
    EXPECT_TRUE(backend.render(recoloured));
    // The textured rectangle, 100 to 300 by 600 to 800, grown by one pixel on each side; the box
    // and the green panel stay out of it.
    EXPECT_EQ(backend.lastRedrawn(), (ClipRect{99, 599, 301, 801}));
    matchesSoftware(recoloured);

    // After the window lost its contents the next frame is drawn whole, unchanged or not.
    backend.invalidate();
    // This list equals the last one drawn and would return false without the invalidate() before
    // it.
    EXPECT_TRUE(backend.render(frame(160, 0xFFE04030u)));
    EXPECT_EQ(backend.lastRedrawn(), recoloured.full());
}

TEST(WindowBackend, TheScreenKeepsItsPortraitShapeInAnyWindow) {
    struct Case {
        int w, h;
        SDL_Rect screen;
    };
    // The tighter side sets the scale, the other size is rounded and the offset is cut to a whole
    // pixel. For 1280x720 the width is 720 * 540 / 960 = 405 and x is 875 / 2 = 437; for 1000x1000
    // the width 562.5 becomes 563 and x is 437 / 2 = 218.
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{1280, 720, {437, 0, 405, 720}},
                   Case{300, 960, {0, 213, 300, 533}}, Case{1080, 1920, {0, 0, 1080, 1920}},
                   Case{1000, 1000, {218, 0, 563, 1000}}}) {
        SDL_Rect r = WindowRuntime::fitScreen(c.w, c.h, 540, 960);
        EXPECT_EQ(r.x, c.screen.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.screen.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.screen.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.screen.h) << c.w << "x" << c.h;
    }

    auto rt = qtest::openTestWindow("quorvel-window-test");
    if (!rt) GTEST_SKIP() << "no SDL video";
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0.2f, 0.4f, 0.9f);
    Canvas* canvas = UI::canvas("C");
    int clicks = 0;
    Button* b = UI::button(canvas->gameObject(), "Centre", "Centre", {400, 200});
    b->onClick.add([&] { ++clicks; });
    Button* corner = UI::button(canvas->gameObject(), "Corner", "Corner", {200, 200});
    // Anchored to the bottom-right corner, 100 units in from both edges; the click below scales
    // the same 100 units to find it.
    UI::place(corner->rectTransform(), {1, 0}, {1, 0}, {-100, 100}, {200, 200});
    int cornerClicks = 0;
    corner->onClick.add([&] { ++cornerClicks; });
    // Takes window pixels with y down. The event is only queued, so nothing reacts until the next
    // rt->run().
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };

    // The wide window has bars left and right, the tall one above and below, so both branches of
    // the bar checks are taken.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{300, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SDL_SetWindowSize(WindowRuntime::window(), w, h);
        // The screen size is read after a run, which lets the runtime take in the new window size.
        rt->run();
        const SDL_Rect screen = WindowRuntime::fitScreen(w, h, 540, 960);
        EXPECT_EQ(Application::screenWidth, screen.w);
        EXPECT_EQ(Application::screenHeight, screen.h);
        // The bars are black, the camera's colour fills the screen's rectangle only.
        rt->run();
        auto win = RenderPipeline::readWindowPixels();
        ASSERT_TRUE(win);
        ASSERT_EQ(win->width(), w);
        ASSERT_EQ(win->height(), h);
        auto at = [&](int x, int y) { return win->colorAtScreenPoint(x, h - 1 - y); };  // window point, y down
        EXPECT_NEAR(at(screen.x + 3, screen.y + 3).b, 0.9f, 0.05f);
        EXPECT_NEAR(at(screen.x + screen.w - 4, screen.y + screen.h - 4).b, 0.9f, 0.05f);
        if (screen.x > 0) {
            // Samples the middle of each bar: in the 1280 wide window x is 437 / 2 = 218 on the
            // left and 437 + 405 + 218 = 1060 on the right.
            EXPECT_EQ(at(screen.x / 2, h / 2), Color::black());
            EXPECT_EQ(at(screen.x + screen.w + screen.x / 2, h / 2), Color::black());
        } else {
            EXPECT_EQ(at(w / 2, screen.y / 2), Color::black());
            EXPECT_EQ(at(w / 2, screen.y + screen.h + screen.y / 2), Color::black());
        }
        // A click at the window's centre is a click at the screen's centre; a click near the
        // screen's bottom-right corner finds the corner button.
        const int clicked = clicks, cornerClicked = cornerClicks;
        mouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 2);
        mouse(SDL_MOUSEBUTTONUP, w / 2, h / 2);
        rt->run();
        EXPECT_EQ(clicks, clicked + 1);
        // The canvas is 1080 units wide, so a 405 pixel screen has a scale of 0.375 and 100 units
        // become 37 pixels: cx = 437 + 405 - 37 = 805 and cy = 720 - 37 = 683.
        const float scale = static_cast<float>(screen.w) / 1080.0f;
        const int cx = screen.x + screen.w - static_cast<int>(100 * scale);
        const int cy = screen.y + screen.h - static_cast<int>(100 * scale);
        mouse(SDL_MOUSEBUTTONDOWN, cx, cy);
        // Press and release go into separate runs here so that the touch can be read while it is
        // held.
        rt->run();
        // Touch positions count from the screen's bottom-left corner with y up, so window point
        // (805, 683) becomes (368, 37).
        EXPECT_EQ(Input::getTouch(0).position, Vec2(static_cast<float>(cx - screen.x), static_cast<float>(screen.y + screen.h - cy)));
        mouse(SDL_MOUSEBUTTONUP, cx, cy);
        rt->run();
        EXPECT_EQ(cornerClicks, cornerClicked + 1);
        // The bars take no clicks.
        mouse(SDL_MOUSEBUTTONDOWN, screen.x > 0 ? screen.x / 2 : w / 2, screen.x > 0 ? h / 2 : screen.y / 2);
        mouse(SDL_MOUSEBUTTONUP, screen.x > 0 ? screen.x / 2 : w / 2, screen.x > 0 ? h / 2 : screen.y / 2);
        rt->run();
        // Still one more than at the start of this pass: the centre click counted, the bar click
        // did not.
        EXPECT_EQ(clicks, clicked + 1);
        EXPECT_EQ(cornerClicks, cornerClicked + 1);
    }
}

} // namespace
