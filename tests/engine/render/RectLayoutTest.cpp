// Rect transforms on a scaled canvas: anchors, pivots and reference-resolution scales end up at
// the expected screen pixels; resizing the screen keeps the layout.
#include <cmath>

#include "engine/core/Application.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// The position and size go to UI::place unchanged. Where the anchors are apart, the size is added
// to the span between them, so a negative size insets the element.
struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expectedRef;  // in reference units from the canvas's bottom-left corner
};

class RectLayout : public qtest::UiFixture {};

TEST_F(RectLayout, AnchorsAndPivotsAcrossScales) {
    // Expected corners are worked out on a 1080 x 1920 canvas. For the top-right pivot, x = 1080 -
    // 20 - 200 = 860 and y = 1920 - 30 - 100 = 1790. For the half width case, the anchors span 540
    // and y = 960 - 50 = 910.
    const Case cases[] = {
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 400}, {100, 200, 300, 400}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}, {440, 860, 200, 200}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790, 200, 100}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50, 980, 1820}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
        {"half width, pivot left", {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {10, 0}, {0, 100}, {10, 910, 540, 100}},
    };
    struct Screen {
        int w, h;
    };
    // The three sizes share the reference's aspect ratio, so width and height give the same scale
    // (0.5, 1 and 0.25) and the width alone is enough to compute it.
    for (Screen s : {Screen{540, 960}, Screen{1080, 1920}, Screen{270, 480}}) {
        Application::screenWidth = s.w;
        Application::screenHeight = s.h;
        Canvas* c = UI::canvas("Canvas");
        float scale = s.w / 1080.0f;
        for (const Case& k : cases) {
            RectTransform* rt = RectTransform::create(k.name, c->gameObject());
            UI::place(rt, k.anchorMin, k.anchorMax, k.pos, k.size, k.pivot);
            UISystem::updateLayout();
            Rect r = rt->worldRect();
            // The trace names the case and screen width in a failure, which the bare numbers would
            // not reveal.
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(s.w));
            EXPECT_NEAR(r.x, k.expectedRef.x * scale, 0.01f);
            EXPECT_NEAR(r.y, k.expectedRef.y * scale, 0.01f);
            EXPECT_NEAR(r.width, k.expectedRef.width * scale, 0.01f);
            EXPECT_NEAR(r.height, k.expectedRef.height * scale, 0.01f);
            // The world position of the element is its pivot's screen pixel.
            Vec3 p = rt->position();
            // For the top-right pivot case at scale 0.5, the rect is 430, 895, 100, 50, so the
            // position must be 530, 945.
            EXPECT_NEAR(p.x, r.x + k.pivot.x * r.width, 0.01f);
            EXPECT_NEAR(p.y, r.y + k.pivot.y * r.height, 0.01f);
        }
        // The old canvas is removed and a frame run before the next screen size builds its own.
        GameObject::destroy(c->gameObject());
        step();
    }
}

TEST_F(RectLayout, MatchBetweenWidthAndHeightIsLogarithmic) {
    Application::screenWidth = 800;
    Application::screenHeight = 960;
    Canvas* c = UI::canvas("Canvas");
    // An even blend of the two ratios in log space is their geometric mean: about 0.741 and 0.5
    // give 0.609. A plain average would give 0.620, which the tolerance rejects.
    float expected = std::sqrt((800 / 1080.0f) * (960 / 1920.0f));
    EXPECT_NEAR(c->scaleFactor(), expected, 1e-4f);
    auto* rt = c->rectTransform();
    // The canvas measures itself in scaled units, about 1314.5 x 1577.4 here, so off the reference
    // aspect neither side equals 1080 or 1920.
    EXPECT_NEAR(rt->rect().width, 800 / expected, 0.01f);
    EXPECT_NEAR(rt->rect().height, 960 / expected, 0.01f);
}

TEST_F(RectLayout, ResizingTheScreenKeepsAnchoredLayout) {
    Canvas* c = UI::canvas("Canvas");
    RectTransform* bar = RectTransform::create("Bar", c->gameObject());
    UI::place(bar, {0, 1}, {1, 1}, {0, 0}, {0, 150}, {0.5f, 1});
    RectTransform* inner = RectTransform::create("Inner", bar->gameObject());
    // Inner hangs on the bar's right edge, 10 units in, and stretches with its height less 20, so
    // it depends on the bar being laid out again first.
    UI::place(inner, {1, 0}, {1, 1}, {-10, 0}, {100, -20}, {1, 0.5f});
    // A frame at the starting size settles the layout, so the checks below cover a change and not
    // a first placement.
    step();
    Application::screenWidth = 720;
    Application::screenHeight = 960;
    step();
    // The scale is read after the resize: the square root of 720/1080 times 960/1920, about 0.577.
    // The bar is then about 86.6 pixels high while still spanning all 720.
    float s = c->scaleFactor();
    Rect r = bar->worldRect();
    EXPECT_NEAR(r.width, 720, 0.05f);
    EXPECT_NEAR(r.yMax(), 960, 0.05f);
    EXPECT_NEAR(r.height, 150 * s, 0.05f);
    Rect ir = inner->worldRect();
    EXPECT_NEAR(ir.xMax(), 720 - 10 * s, 0.05f);
    EXPECT_NEAR(ir.height, 130 * s, 0.05f);
}

TEST_F(RectLayout, OffsetsSizeAndLocalMovesStayConsistent) {
    Canvas* c = UI::canvas("Canvas");
    RectTransform* rt = RectTransform::create("R", c->gameObject());
    UI::place(rt, {0.2f, 0.2f}, {0.8f, 0.4f}, {10, 20}, {-40, 60});
    Vec2 omin = rt->offsetMin(), omax = rt->offsetMax();
    rt->setOffsetMin(omin + Vec2{5, 5});
    // Moving the lower corner must leave the upper one alone, so the size delta shrinks by 5 on
    // both axes, from -40, 60 to -45, 55.
    EXPECT_NEAR(rt->offsetMax().x, omax.x, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().y, omax.y, 1e-4f);
    EXPECT_NEAR(rt->offsetMin().x, omin.x + 5, 1e-4f);
    // This sets the real width, not the size delta: the delta becomes 300 less the width spanned
    // by the anchors.
    rt->setSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
    // A local move (as a tween does it) updates the anchored position.
    Vec2 ap = rt->anchoredPosition();
    Vec3 lp = rt->localPosition();
    // Local and anchored positions differ by an offset that depends on the parent and anchors.
    // Neither changes here, so both move by the same 50.
    rt->setLocalPosition({lp.x + 50, lp.y, lp.z});
    EXPECT_NEAR(rt->anchoredPosition().x, ap.x + 50, 1e-3f);
    // Reparenting recomputes the local position against the new parent.
    RectTransform* other = RectTransform::create("Other", c->gameObject());
    UI::place(other, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    RectTransform* child = RectTransform::create("Child", rt->gameObject());
    UI::place(child, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    // With false the child keeps its anchored values instead of its place on screen, so it lands
    // on the new parent's bottom-left corner at 100, 100.
    child->gameObject()->setParent(other->gameObject(), false);
    UISystem::updateLayout();
    float s = c->scaleFactor();
    EXPECT_NEAR(child->worldRect().x, 100 * s, 0.01f);
    EXPECT_NEAR(child->worldRect().y, 100 * s, 0.01f);
}

// A copy of a template made under a parent of another size is placed by its anchors there.
TEST_F(RectLayout, ACopyUnderAnotherParentKeepsItsAnchoring) {
    Canvas* c = UI::canvas("Canvas");
    // This parent is outside the canvas, so a copy that kept the template's local position would
    // end up in the wrong place.
    RectTransform* templates = RectTransform::create("Templates");
    RectTransform* templ = RectTransform::create("Panel", templates->gameObject());
    UI::place(templ, {0.5f, 1}, {0.5f, 1}, {0, -300}, {400, 200}, {0.5f, 1});
    GameObject* copy = GameObject::instantiate(*templ->gameObject(), c->gameObject());
    RectTransform* rt = RectTransform::of(copy);
    UISystem::updateLayout();
    EXPECT_NEAR(rt->anchoredPosition().y, -300, 1e-3f);
    const float s = c->scaleFactor();
    // The pivot is on the top edge, 300 units below the canvas top, so the edge is at 1620 units
    // before scaling.
    EXPECT_NEAR(rt->worldRect().yMax(), (1920 - 300) * s, 0.01f);
    EXPECT_NEAR(rt->worldRect().center().x, 540 * s, 0.01f);
}

} // namespace
