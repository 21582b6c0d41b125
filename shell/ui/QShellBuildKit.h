#pragma once
// Small helpers of the shell's scene builder: labels, buttons, cards and lists in the shell's
// look, placement from the top or bottom edge, and the binding of a button to an operation
// of the shell manager (skipped once either is gone).
#include <array>
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "core/models/eGameCategoryFilterType.h"
#include "engine/ui/UI.h"
#include "shell/ui/QShellLayout.h"
#include "shell/ui/QUIManager.h"

namespace QShellBuildKit {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Text;
using engine::TextAnchor;
using engine::Vec2;
using P = QShellPalette;
using L = QShellLayout;

// The category filters' values, captions and widths: ALL first, then the main categories in
// their order.
struct CategoryFilterSpec {
    eGameCategoryFilterType type;
    const char* caption;
    float width;
};
inline constexpr std::array<CategoryFilterSpec, 6> kCategoryFilters{{
    {eGameCategoryFilterType::ALL, "All", 130},
    {eGameCategoryFilterType::MEMORY, "Memory", 210},
    {eGameCategoryFilterType::ATTENTION, "Attention", 230},
    {eGameCategoryFilterType::PROBLEMSOLVING, "Problem Solving", 350},
    {eGameCategoryFilterType::PERCEPTION, "Perception", 250},
    {eGameCategoryFilterType::COORDINATION, "Coordination", 280},
}};

// Top edge of the parent, horizontally centred (x shifts it); top is the distance below
// the parent's top edge.
inline void atTop(RectTransform* rt, float top, Vec2 size, float x = 0) {
    engine::UI::place(rt, {0.5f, 1}, {0.5f, 1}, {x, -top}, size, {0.5f, 1});
}
// Top-left corner of the parent.
inline void atTopLeft(RectTransform* rt, float left, float top, Vec2 size) {
    engine::UI::place(rt, {0, 1}, {0, 1}, {left, -top}, size, {0, 1});
}
// Bottom edge of the parent, horizontally centred.
inline void atBottom(RectTransform* rt, float bottom, Vec2 size, float x = 0) {
    engine::UI::place(rt, {0.5f, 0}, {0.5f, 0}, {x, bottom}, size, {0.5f, 0});
}
// Fills the parent but for insets from its edges.
inline void inset(RectTransform* rt, float left, float top, float right, float bottom) {
    rt->setAnchors({0, 0}, {1, 1});
    rt->setPivot({0.5f, 0.5f});
    rt->setOffsetMin({left, bottom});
    rt->setOffsetMax({-right, -top});
}

inline Text* label(GameObject* parent, const std::string& name, const std::string& s, int size, Color c,
                   TextAnchor align = TextAnchor::MiddleLeft, Vec2 box = {400, 80}) {
    Text* t = engine::UI::text(parent, name, s, size, c, align, box);
    t->raycastTarget = false;
    return t;
}

// A label that shrinks its font (down to minSize) to fit its rectangle.
inline Text* fittedLabel(GameObject* parent, const std::string& name, const std::string& s, int size, int minSize, Color c,
                         TextAnchor align = TextAnchor::MiddleLeft, Vec2 box = {400, 80}) {
    Text* t = label(parent, name, s, size, c, align, box);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = minSize;
    t->resizeTextMaxSize = size;
    return t;
}

inline Button* button(GameObject* parent, const std::string& name, const std::string& caption, Vec2 size, Color bg = P::primary,
                      Color fg = P::white, int fontSize = 44) {
    Button* b = engine::UI::button(parent, name, caption, size, bg, fg, fontSize);
    if (GameObject* captionObject = b->gameObject()->findChild("Text"))
        if (Text* t = captionObject->getComponent<Text>()) {
            t->raycastTarget = false;
            t->setBold(true);
        }
    return b;
}

// A white rounded card.
inline Image* card(GameObject* parent, const std::string& name, Vec2 size = {100, 100}) {
    return engine::UI::panel(parent, name, P::card, 36, size);
}

// A view root that fades (its canvas group) over a page-coloured background.
inline RectTransform* page(GameObject* parent, const std::string& name, Color background = P::page) {
    Image* bg = engine::UI::image(parent, name, background);
    bg->rectTransform()->stretchToParent();
    bg->gameObject()->addComponent<engine::CanvasGroup>();
    return bg->rectTransform();
}

// A full-screen dimmed dialog (canvas group on the root) with a centred card of a height.
inline Image* dialog(GameObject* parent, const std::string& name, float height, GameObject** root) {
    Image* dim = engine::UI::image(parent, name, P::fade);
    dim->rectTransform()->stretchToParent();
    dim->gameObject()->addComponent<engine::CanvasGroup>();
    Image* c = card(dim->gameObject(), "Card", {L::dialogWidth, height});
    c->rectTransform()->setAnchoredPosition({0, 0});
    if (root) *root = dim->gameObject();
    return c;
}

// A view's back button at its top-left corner.
inline Button* backButton(GameObject* view, const std::string& name) {
    Button* back = button(view, name, "Back", L::backButtonSize, P::button, P::ink, 38);
    atTopLeft(back->rectTransform(), 40, L::backButtonTop, L::backButtonSize);
    return back;
}

// A view's title and the line below it.
inline void header(GameObject* view, const std::string& title, const std::string& subtitle) {
    Text* t = label(view, "Title", title, L::headerSize, P::ink);
    atTopLeft(t->rectTransform(), L::sideMargin, L::headerTop, {700, L::headerHeight});
    t->setBold(true);
    if (subtitle.empty()) return;
    Text* s = label(view, "Subtitle", subtitle, L::subtitleSize, P::muted);
    atTopLeft(s->rectTransform(), L::sideMargin, L::subtitleTop, {980, 60});
}

// A vertical list filling the parent below `top`: a scroll view whose content stacks its
// children (full width, their own heights) and grows with them.
inline ScrollRect* verticalList(GameObject* parent, const std::string& name, float top, float spacing,
                                RectTransform** contentOut) {
    RectTransform* content = nullptr;
    ScrollRect* s = engine::UI::scrollView(parent, name, {1080, 1000}, false, true, &content);
    inset(s->rectTransform(), 0, top, 0, 0);
    auto* stack = content->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    stack->spacing = spacing;
    stack->padding = {L::sideMargin - 10, L::sideMargin - 10, 10, 60};
    stack->childControlWidth = true;
    stack->childForceExpandWidth = true;
    stack->childControlHeight = false;
    stack->childForceExpandHeight = false;
    content->gameObject()->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    if (contentOut) *contentOut = content;
    return s;
}

// Clicks of the button run fn on the manager while both live.
inline void bind(Button* b, QUIManager* m, std::function<void(QUIManager&)> fn) {
    if (!b || !m) return;
    engine::Ref<QUIManager> self(m);
    b->onClick.add(m, [self, fn] { self.with(fn); });
}

} // namespace QShellBuildKit
