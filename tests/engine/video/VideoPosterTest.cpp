#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UI.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoPosterRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class VideoPosterTest : public qtest::EngineFixture {};

float brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST_F(VideoPosterTest, PosterShowsTheClipWithItsProgressBar) {
    auto* cam = GameObject::create("Camera")->addComponent<Camera>();
    cam->transform()->setPosition({0, 0, -10});
    auto* go = GameObject::create("Video");
    auto* player = go->addComponent<VideoPlayer>();
    player->setClip(VideoClip::declare("Assets/Videos/Math", 2));
    go->addComponent<VideoPosterRenderer>();
    player->play();
    advance(1.0);
    ASSERT_NEAR(player->progress(), 0.5f, 0.01f);
    auto frame = RenderPipeline::capture();
    ASSERT_TRUE(frame);
    // 540 x 960 at 96 pixels per unit: the poster spans x 40..500, y 350..610; the bar is
    // its bottom 13 pixels, filled up to x 270.
    Color filled = frame->colorAtScreenPoint(150, 356);
    Color empty = frame->colorAtScreenPoint(400, 356);
    Color poster = frame->colorAtScreenPoint(270, 480);
    Color outside = frame->colorAtScreenPoint(20, 480);
    EXPECT_GT(brightness(filled), 0.8f);
    EXPECT_LT(brightness(empty), brightness(filled) - 0.3f);
    EXPECT_NE(poster, outside);
    EXPECT_EQ(outside, cam->backgroundColor);
    EXPECT_TRUE(VideoPosterRenderer::posterFor(*player->clip()));
}

// The same picture as a UI graphic: white without a clip (and after clear() until the
// player plays again), the poster and its bar while a clip plays.
TEST_F(VideoPosterTest, TheUiPictureShowsThePosterAndProgressOrPlainWhite) {
    GameObject::create("Camera")->addComponent<Camera>();
    Canvas* canvas = UI::canvas("Canvas");
    RectTransform* rt = UI::object(canvas->gameObject(), "Video", {1080, 608});
    auto* player = rt->gameObject()->addComponent<VideoPlayer>();
    auto* picture = rt->gameObject()->addComponent<VideoImage>();
    picture->player = player;
    step();
    // 540 x 960 screen: the picture spans y 328..632, the bar its bottom 15 pixels.
    auto at = [](int x, int y) { return RenderPipeline::capture()->colorAtScreenPoint(x, y); };
    EXPECT_EQ(at(270, 480), Color::white());

    player->setClip(VideoClip::declare("Assets/Videos/Math", 2));
    player->play();
    advance(0.5);
    ASSERT_NEAR(player->progress(), 0.25f, 0.01f);
    EXPECT_NE(at(270, 480), Color::white());
    EXPECT_GT(brightness(at(60, 334)), 0.8f);                       // the filled part of the bar
    EXPECT_LT(brightness(at(400, 334)), brightness(at(60, 334)) - 0.3f);  // the rest
    advance(0.5);
    EXPECT_GT(brightness(at(200, 334)), 0.8f);  // the bar follows the progress

    player->stop();
    picture->clear();
    step();
    EXPECT_EQ(at(270, 480), Color::white());
    player->play();
    step(2);
    EXPECT_NE(at(270, 480), Color::white());
    player->setClip(nullptr);
    step();
    EXPECT_EQ(at(270, 480), Color::white());
}

} // namespace
