/*
 * Checks how nested scroll views share a pointer drag, and how a normalized value reaches a scroll
 * view's one scrolling axis. The drag tests first build a page with a strip inside it, then play a
 * pointer path over the strip and compare content positions before and after. A drag mostly across
 * the strip's axis must move the page, while one along it must move only the strip. Pointer paths
 * are in screen pixels and content positions in canvas units, so expected distances are divided by
 * the canvas scale factor.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/ui/KitScrollRect.h"
#include "core/ui/ScrollRectExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using Libs::Extensions::ScrollRectExtension;

namespace {

// Counts the drag events an object receives.
struct DragCounter : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    void onBeginDrag(PointerEventData&) override { ++begins; }
    void onDrag(PointerEventData&) override { ++drags; }
    void onEndDrag(PointerEventData&) override { ++ends; }
};

class ScrollViewsTest : public qtest::EngineFixture {
protected:
    // Gives the press, each of the n moves and the release a frame of its own, so n moves arrive
    // as n drag events. The last move already lands on b, so the release adds no distance.
    void dragPath(Vec2 a, Vec2 b, int n = 8) {
        Input::pointerDown(0, a);
        step();
        for (int i = 1; i <= n; ++i) {
            Input::pointerMove(0, a + (b - a) * (float(i) / n));
            step();
        }
        Input::pointerUp(0, b);
        step();
    }

    // A vertical page holding a horizontal strip, the strip a ScrollRectExtension.
    void buildNested(bool stripHorizontal, bool stripVertical) {
        Canvas* c = UI::canvas("C");
        scale = c;
        page = UI::scrollView(c->gameObject(), "Page", {1080, 1920}, false, true, &pageContent);
        // With inertia off here and on the strip, content stops where the pointer leaves it, and
        // the distances can be compared exactly.
        page->inertia = false;
        page->rectTransform()->stretchToParent();
        pageContent->setSizeDelta({0, 4000});
        strip = UI::object(pageContent->gameObject(), "Strip", {1080, 400});
        UI::place(strip, {0, 1}, {1, 1}, {0, -300}, {0, 400}, {0.5f, 1});
        strip->gameObject()->addComponent<Image>()->setColor(Color(1, 1, 1, 0));
        RectTransform* vp = UI::object(strip->gameObject(), "Viewport");
        vp->stretchToParent();
        vp->gameObject()->addComponent<Mask>();
        // Larger than the 1080 x 400 strip on both axes, so the row has room to move whichever
        // axis a test enables.
        row = UI::object(vp->gameObject(), "Row", {3000, 1200});
        UI::place(row, {0, 1}, {0, 1}, {0, 0}, {3000, 1200}, {0, 1});
        ext = strip->gameObject()->addComponent<ScrollRectExtension>();
        ext->horizontal = stripHorizontal;
        ext->vertical = stripVertical;
        ext->inertia = false;
        ext->movementType = MovementType::Unrestricted;
        ext->viewport = Ref<RectTransform>(vp);
        ext->content = Ref<RectTransform>(row);
        step();
    }
    Vec2 stripCentre() const { return strip->worldRect().center(); }
    float s() const { return scale->scaleFactor(); }

    // Null until buildNested() runs; stripCentre() and s() dereference these pointers, so call it
    // first.
    Canvas* scale = nullptr;
    ScrollRect* page = nullptr;
    RectTransform* pageContent = nullptr;
    RectTransform* strip = nullptr;
    RectTransform* row = nullptr;
    ScrollRectExtension* ext = nullptr;
};

TEST_F(ScrollViewsTest, DragAcrossTheStripsAxisMovesThePageAndAlongItMovesTheStrip) {
    buildNested(true, false);
    const float page0 = pageContent->anchoredPosition().y, row0 = row->anchoredPosition().x;
    // 200 up against 12 sideways: the vertical part wins, which the horizontal strip does not
    // scroll, so the page takes the drag.
    dragPath(stripCentre(), stripCentre() + Vec2{12, 200});
    EXPECT_NEAR(row->anchoredPosition().x, row0, 0.01f);
    EXPECT_NEAR(pageContent->anchoredPosition().y - page0, 200 / s(), 1.0f);
    EXPECT_FALSE(ext->routeToParent);  // cleared at the end of the drag

    const float page1 = pageContent->anchoredPosition().y;
    // The strip moved with the page, so its centre is read again for the second drag.
    dragPath(stripCentre(), stripCentre() + Vec2{-150, 10});
    EXPECT_NEAR(pageContent->anchoredPosition().y, page1, 0.01f);
    EXPECT_NEAR(row->anchoredPosition().x - row0, -150 / s(), 1.0f);
}

// Equal distances, 120 on each axis, are a tie, and a tie is not routed: the strip scrolls and the
// page stays put.
TEST_F(ScrollViewsTest, PerfectlyDiagonalDragStaysWithTheView) {
    buildNested(true, false);
    const float page0 = pageContent->anchoredPosition().y, row0 = row->anchoredPosition().x;
    dragPath(stripCentre(), stripCentre() + Vec2{-120, 120});
    EXPECT_NEAR(pageContent->anchoredPosition().y, page0, 0.01f);
    EXPECT_NEAR(row->anchoredPosition().x - row0, -120 / s(), 1.0f);
}

TEST_F(ScrollViewsTest, EveryAncestorThatHandlesDragsReceivesARoutedDrag) {
    buildNested(false, true);  // a vertical strip: horizontal drags go up the hierarchy
    auto* onContent = pageContent->gameObject()->addComponent<DragCounter>();
    auto* onPage = page->gameObject()->addComponent<DragCounter>();
    // Four moves give one begin, four drags and one end on both objects, so routing does not stop
    // at the first ancestor that handles the drag.
    dragPath(stripCentre(), stripCentre() + Vec2{160, 5}, 4);
    for (DragCounter* c : {onContent, onPage}) {
        EXPECT_EQ(c->begins, 1);
        EXPECT_EQ(c->drags, 4);
        EXPECT_EQ(c->ends, 1);
    }
    // Along its own axis nothing is handed on.
    dragPath(stripCentre(), stripCentre() + Vec2{5, -160}, 4);
    EXPECT_EQ(onPage->begins, 1);
    EXPECT_EQ(onContent->drags, 4);
}

TEST_F(ScrollViewsTest, SetValueMovesTheScrollingAxis) {
    Canvas* c = UI::canvas("C");
    RectTransform* vContent = nullptr;
    RectTransform* hContent = nullptr;
    ScrollRect* v = UI::scrollView(c->gameObject(), "V", {600, 600}, false, true, &vContent);
    ScrollRect* h = UI::scrollView(c->gameObject(), "H", {600, 600}, true, false, &hContent);
    vContent->setSizeDelta({0, 2000});
    hContent->setSizeDelta({2000, 0});
    step();
    // Both views start at 1, so the 0 set next is a real change on each axis.
    v->setVerticalNormalizedPosition(1);
    h->setHorizontalNormalizedPosition(1);
    Kit::KitScrollRect::_SetValue(v, 0);
    Kit::KitScrollRect::_SetValue(h, 0);
    EXPECT_NEAR(v->verticalNormalizedPosition(), 0.0f, 1e-4f);  // the bottom end
    EXPECT_NEAR(h->horizontalNormalizedPosition(), 0.0f, 1e-4f);  // the left end
    EXPECT_NEAR(Kit::KitScrollRect::_GetValue(v), 0.0f, 1e-4f);
    // Moving one view must leave the other where it was.
    Kit::KitScrollRect::_SetValue(h, 0.5f);
    EXPECT_NEAR(Kit::KitScrollRect::_GetValue(h), 0.5f, 1e-4f);
    EXPECT_NEAR(v->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

} // namespace
