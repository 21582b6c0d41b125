#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/video/VideoClip.h"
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

} // namespace
