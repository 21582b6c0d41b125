// The SDL window backend (SDL_RenderGeometry) draws what the software renderer draws.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/WindowRuntime.h"
#include "engine/ui/UI.h"
#include "tests/support/TestWindow.h"

using namespace engine;

namespace {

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
    auto win = RenderPipeline::readWindowPixels();
    ASSERT_TRUE(win);
    auto soft = RenderPipeline::capture();
    ASSERT_EQ(win->width(), soft->width());
    ASSERT_EQ(win->height(), soft->height());
    // Edges may differ by rasterisation rules; nearly every pixel must agree.
    int differ = 0, total = 0;
    for (int y = 0; y < win->height(); y += 3)
        for (int x = 0; x < win->width(); x += 3) {
            Color a = win->colorAtScreenPoint(x, y), b = soft->colorAtScreenPoint(x, y);
            ++total;
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.15f) ++differ;
        }
    EXPECT_LT(differ, total / 50) << differ << " of " << total;
    EXPECT_NEAR(win->colorAtScreenPoint(270, 780).g, 0.6f, 0.05f);
}

} // namespace
