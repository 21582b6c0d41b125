// The UI tween shortcuts drive their properties through the tween engine.
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// Starts one tween per UI property on a small canvas, checks one frame in that the group's fade is
// under way, then jumps past the shared half-second duration and compares the end values. A last
// tween loses its target while running.
class UiTweens : public qtest::UiFixture {};

TEST_F(UiTweens, ShortcutsReachTheirEndValues) {
    Canvas* c = UI::canvas("C");
    auto* group = c->gameObject()->addComponent<CanvasGroup>();
    Image* img = UI::image(c->gameObject(), "I", Color(1, 0, 0, 1));
    img->setType(ImageType::Filled);
    Text* t = UI::text(c->gameObject(), "T", "", 40);
    RectTransform* rt = img->rectTransform();
    RectTransform* content = nullptr;
    ScrollRect* sv = UI::scrollView(c->gameObject(), "S", {500, 500}, false, true, &content);
    // Content taller than the 500 unit view leaves a distance to scroll, which the normalised
    // position needs.
    content->setSizeDelta({0, 2000});
    auto* sr = GameObject::create("Sprite")->addComponent<SpriteRenderer>();
    tweenFade(group, 0, 0.5f);
    tweenFade(img, 0.25f, 0.5f);
    tweenFillAmount(img, 2.0f, 0.5f);  // clamped by the image
    tweenAnchorPosX(rt, 300, 0.5f);
    tweenAnchorMax(rt, {0.8f, 1}, 0.5f);
    tweenHeight(rt, 40, 0.5f);
    tweenVerticalNormalizedPos(sv, 0, 0.5f);
    tweenText(t, "<b>ON</b>", 0.5f);
    tweenColor(sr, Color(0, 1, 0, 1), 0.5f);
    step();
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    // 0.6 seconds outlasts the 0.5 second tweens, so exact end values can be expected.
    advance(0.6);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(img->color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(img->fillAmount(), 1);
    EXPECT_NEAR(rt->anchoredPosition().x, 300, 1e-3f);
    EXPECT_EQ(rt->anchorMax(), Vec2(0.8f, 1));
    EXPECT_NEAR(rt->sizeDelta().y, 40, 1e-3f);
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 0, 1e-3f);
    EXPECT_EQ(t->text(), "<b>ON</b>");
    EXPECT_EQ(sr->color, Color(0, 1, 0, 1));
    // A destroyed target's tween dies quietly.
    Tween late = tweenFade(img, 1, 1);
    GameObject::destroy(img->gameObject());
    // Three frames are far less than the tween's one second, so it can be inactive here only
    // because its target is gone.
    step(3);
    EXPECT_FALSE(late.isActive());
}

} // namespace
