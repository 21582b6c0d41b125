// Layout groups place their children; fitters size content to it; layout runs only when dirty.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// Rows and cells are compared in parent space, which is what a layout group works in, so the
// checks do not depend on the canvas scale.
class Layouts : public qtest::UiFixture {
protected:
    // Rect of a child in its parent's local space (y up, parent's pivot at the origin).
    static Rect localRect(RectTransform* rt) {
        // rect() is measured from the element's own pivot, so adding the local position moves it
        // into the parent's space. A 580 wide row with a centred pivot at x = 300 has rect x =
        // -290, which gives a left edge of 10.
        Rect r = rt->rect();
        Vec3 p = rt->localPosition();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
};

TEST_F(Layouts, VerticalGroupStacksChildrenFromTheTop) {
    Canvas* c = UI::canvas("C");
    RectTransform* list = UI::object(c->gameObject(), "List", {600, 1000});
    // The fitter changes the height later. With the pivot on the top edge, that edge stays at y =
    // 0 and only the bottom moves.
    list->setPivot({0, 1});
    auto* v = list->gameObject()->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the checks below show: left edge at 10, width 600
    // - 10 - 10 = 580, first row 20 below the top.
    v->padding = {10, 10, 20, 0};
    v->spacing = 15;
    // Heights are left to the rows, while widths are taken over and stretched, so the 50 given to
    // each row below is overridden.
    v->childControlHeight = false;
    v->childForceExpandHeight = false;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    std::vector<RectTransform*> rows;
    // The heights differ (100, 120, 140) so that a group stacking by a fixed pitch would fail.
    for (int i = 0; i < 3; ++i) rows.push_back(UI::object(list->gameObject(), "Row" + std::to_string(i), {50, 100.0f + 20 * i}));
    auto* fit = list->gameObject()->addComponent<ContentSizeFitter>();
    // The fitter replaces the 1000 given above with the height the group asks for.
    fit->verticalFit = FitMode::PreferredSize;
    UISystem::updateLayout();
    // Top edge at y = 0 (pivot top-left), going down.
    float top = -20;
    // The expected tops are -20, -135 and -270: each row starts its predecessor's height plus the
    // spacing of 15 lower.
    for (int i = 0; i < 3; ++i) {
        Rect r = localRect(rows[i]);
        float h = 100.0f + 20 * i;
        EXPECT_NEAR(r.yMax(), top, 0.01f) << i;
        EXPECT_NEAR(r.height, h, 0.01f);
        EXPECT_NEAR(r.x, 10, 0.01f);
        EXPECT_NEAR(r.width, 580, 0.01f);  // controlled and expanded to the padding
        top -= h + 15;
    }
    // Three rows have two gaps, so the sum is 410.
    EXPECT_NEAR(list->rect().height, 20 + 100 + 120 + 140 + 2 * 15, 0.01f);
    // An inactive child drops out; one with ignoreLayout too.
    rows[1]->gameObject()->setActive(false);
    rows[2]->gameObject()->addComponent<LayoutElement>()->ignoreLayout = true;
    UISystem::updateLayout();
    // The gaps go with the rows: a single remaining child leaves only the top padding and its own
    // 100.
    EXPECT_NEAR(list->rect().height, 20 + 100, 0.01f);
}

TEST_F(Layouts, HorizontalGroupSharesFlexibleSpace) {
    Canvas* c = UI::canvas("C");
    RectTransform* row = UI::object(c->gameObject(), "Row", {1000, 100});
    auto* h = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childControlWidth = true;
    // Without forced expansion, spare width goes only to children that ask for it through a
    // flexible value.
    h->childForceExpandWidth = false;
    h->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = UI::object(row->gameObject(), "A");
    RectTransform* b = UI::object(row->gameObject(), "B");
    auto* la = a->gameObject()->addComponent<LayoutElement>();
    la->preferredWidthValue = 200;
    auto* lb = b->gameObject()->addComponent<LayoutElement>();
    lb->preferredWidthValue = 100;
    lb->flexibleWidthValue = 1;
    UISystem::updateLayout();
    // B takes all the spare space: 1000 - 200 - 10 = 790.
    EXPECT_NEAR(localRect(a).width, 200, 0.01f);
    // B gets its preferred 100 plus the 690 left after both preferred widths and the gap.
    EXPECT_NEAR(localRect(b).width, 790, 0.01f);
    // The row's pivot is centred, so its left edge is -500. B has used up the spare width, so the
    // centre alignment has nothing to shift.
    EXPECT_NEAR(localRect(a).x, -500, 0.01f);
    EXPECT_NEAR(localRect(b).x, -500 + 210, 0.01f);
    // Without flexibility the pair is centred.
    lb->flexibleWidthValue = -1;
    // The flexible value is assigned directly to the element, so the layout is marked dirty by
    // hand for the update to run again.
    RectTransform::markLayoutDirty();
    UISystem::updateLayout();
    // The pair is 200 + 10 + 100 = 310 wide, so it starts half of that left of the centre.
    EXPECT_NEAR(localRect(a).x, -155, 0.01f);
    // Labels report their text width as preferred width.
    Text* t = UI::text(row->gameObject(), "Label", "Hello", 40);
    UISystem::updateLayout();
    // The bounds are loose because the exact width depends on the font's glyphs.
    EXPECT_GT(localRect(t->rectTransform()).width, 60);
    EXPECT_LT(localRect(t->rectTransform()).width, 200);
}

TEST_F(Layouts, GridFillsRowsAndFitsItsContent) {
    Canvas* c = UI::canvas("C");
    RectTransform* grid = UI::object(c->gameObject(), "Grid", {1000, 100});
    grid->setPivot({0, 1});
    auto* g = grid->gameObject()->addComponent<GridLayoutGroup>();
    g->cellSize = {300, 200};
    g->spacing = {20, 30};
    g->constraint = GridConstraint::FixedColumnCount;
    // Seven cells in three columns make three rows, the last holding a single cell, which still
    // counts as a full row in the height of 670.
    g->constraintCount = 3;
    g->padding = {5, 5, 5, 5};
    auto* fit = grid->gameObject()->addComponent<ContentSizeFitter>();
    fit->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(UI::object(grid->gameObject(), "Cell" + std::to_string(i)));
    UISystem::updateLayout();
    EXPECT_NEAR(grid->rect().height, 5 + 3 * 200 + 2 * 30 + 5, 0.01f);
    for (int i = 0; i < 7; ++i) {
        Rect r = localRect(cells[i]);
        // Columns repeat every 300 + 20 and rows every 200 + 30. Cell 5 is in column 2 of row 1,
        // so its left edge is 645 and its top is -235.
        EXPECT_NEAR(r.x, 5 + (i % 3) * 320, 0.01f) << i;
        EXPECT_NEAR(r.yMax(), -5 - (i / 3) * 230, 0.01f) << i;
        EXPECT_NEAR(r.width, 300, 0.01f);
    }
}

TEST_F(Layouts, LayoutRunsOnlyWhenSomethingChanged) {
    Canvas* c = UI::canvas("C");
    RectTransform* list = UI::object(c->gameObject(), "List", {600, 1000});
    list->gameObject()->addComponent<VerticalLayoutGroup>();
    RectTransform* row = UI::object(list->gameObject(), "Row", {50, 100});
    // The first frame settles the new objects; the generation is read only after it, so that their
    // initial layout is not counted.
    step();
    unsigned gen = RectTransform::layoutGeneration();
    step(3);
    EXPECT_EQ(RectTransform::layoutGeneration(), gen);  // a settled layout stays settled
    // The setter has to mark the layout dirty itself, since nothing else here does before the next
    // frame.
    row->setSizeDelta({50, 200});
    step();
    // The list's top is at 500 from its centred pivot, and the row's centre lies half its new
    // height of 200 below that.
    EXPECT_NEAR(row->localPosition().y, 500 - 100, 0.01f);
}

} // namespace
