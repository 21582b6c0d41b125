#pragma once
// Small helpers of the Lab's scene builder, on top of the shell's (QShellBuildKit): the
// frame of a section or report, cards with a title, number tiles, the selectable-button
// look, filter strips, not-ready panels and the binding of a button to the Lab manager.
#include <functional>
#include <string>

#include "engine/render/SpriteFactory.h"
#include "engine/ui/UI.h"
#include "shell/lab/LabSelectableButton.h"
#include "shell/lab/QLabLayout.h"
#include "shell/lab/QLabManager.h"
#include "shell/ui/QShellBuildKit.h"

namespace QLabBuildKit {

using namespace QShellBuildKit;
using LL = QLabLayout;

// A full page over its parent with a back (or close) button and a title.
inline RectTransform* sectionPage(GameObject* parent, const std::string& name, const std::string& title, Button** back,
                                  const std::string& backCaption = "Back") {
    Image* bg = engine::UI::image(parent, name, P::page);
    bg->rectTransform()->stretchToParent();
    Button* b = button(bg->gameObject(), name + "BackButton", backCaption, L::backButtonSize, P::button, P::ink, 38);
    atTopLeft(b->rectTransform(), 40, LL::backTop, L::backButtonSize);
    if (back) *back = b;
    Text* t = fittedLabel(bg->gameObject(), "Title", title, LL::titleSize, 40, P::ink, TextAnchor::MiddleLeft, {980, 90});
    atTopLeft(t->rectTransform(), L::sideMargin, LL::titleTop, {980, 90});
    t->setBold(true);
    t->setWrap(false);
    return bg->rectTransform();
}

// A white card of a height for a vertical list, with a title at its top left.
inline Image* titledCard(GameObject* parent, const std::string& name, const std::string& title, float height) {
    Image* c = card(parent, name, {LL::width, height});
    c->raycastTarget = false;
    if (!title.empty()) {
        Text* t = label(c->gameObject(), "CardTitle", title, LL::cardTitleSize, P::ink, TextAnchor::MiddleLeft, {LL::width - 80, 64});
        atTopLeft(t->rectTransform(), LL::cardPadding, 30, {LL::width - 80, 64});
        t->setBold(true);
        t->setWrap(false);
    }
    return c;
}

// A wrapped paragraph in a box at a place of its parent (from the top left).
inline Text* paragraph(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, float left, float top,
                       Vec2 box) {
    Text* t = fittedLabel(parent, name, s, size, size * 3 / 4, c, TextAnchor::UpperLeft, box);
    atTopLeft(t->rectTransform(), left, top, box);
    t->setWrap(true);
    return t;
}

// A soft tile with a caption and a large value; returns the value's label.
inline Text* numberTile(GameObject* parent, const std::string& name, const std::string& caption, float left, float top, Vec2 size) {
    Image* tile = engine::UI::panel(parent, name, P::primarySoft, 28, size);
    atTopLeft(tile->rectTransform(), left, top, size);
    tile->raycastTarget = false;
    Text* c = fittedLabel(tile->gameObject(), "Caption", caption, LL::captionSize, 22, P::muted, TextAnchor::MiddleCenter,
                          {size.x - 24, 50});
    atTop(c->rectTransform(), 22, {size.x - 24, 50});
    c->setWrap(false);
    Text* v = fittedLabel(tile->gameObject(), "Value", "0", 56, 30, P::ink, TextAnchor::MiddleCenter, {size.x - 24, size.y - 90});
    atTop(v->rectTransform(), 76, {size.x - 24, size.y - 90});
    v->setBold(true);
    v->setWrap(false);
    return v;
}

// A button with the selectable look (outlined when normal, filled when selected) and the
// component T that keeps that look.
template <class T>
T* selectableButton(GameObject* parent, const std::string& name, const std::string& caption, Vec2 size, int fontSize = L::filterTextSize) {
    const engine::SpritePtr normal = engine::SpriteFactory::roundedRectOutline(40, 4);
    const engine::SpritePtr selected = engine::SpriteFactory::roundedRect(40);
    Image* bg = engine::UI::image(parent, name, P::primary, normal, size);
    bg->setType(engine::ImageType::Sliced);
    auto* b = bg->gameObject()->addComponent<Button>();
    b->targetGraphic = engine::Ref<engine::Graphic>(bg);
    Text* t = fittedLabel(bg->gameObject(), "Text", caption, fontSize, 22, P::primary, TextAnchor::MiddleCenter, size);
    t->rectTransform()->stretchToParent();
    t->setBold(true);
    t->setWrap(false);
    auto* c = bg->gameObject()->addComponent<T>();
    c->button = b;
    c->buttonText = t;
    c->normalBG = normal;
    c->selectedBG = selected;
    c->normalColor = P::primary;
    c->selectedColor = P::white;
    return c;
}

// A strip of buttons below the title that scrolls sideways; returns its scroll view and
// gives its content.
inline ScrollRect* filterStrip(GameObject* page, const std::string& name, RectTransform** content) {
    RectTransform* strip = nullptr;
    ScrollRect* s = engine::UI::scrollView(page, name, {1080, LL::filterHeight}, true, false, &strip);
    engine::UI::place(s->rectTransform(), {0, 1}, {1, 1}, {0, -LL::filterTop}, {0, LL::filterHeight}, {0.5f, 1});
    auto* row = strip->gameObject()->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = L::filterSpacing;
    row->padding = {L::sideMargin, L::sideMargin, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    strip->gameObject()->addComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
    if (content) *content = strip;
    return s;
}

// A vertical stack that is as tall as what it holds (a list's container).
inline RectTransform* stack(GameObject* parent, const std::string& name, float spacing) {
    RectTransform* s = engine::UI::object(parent, name, {LL::width, 10});
    auto* v = s->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    v->spacing = spacing;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    v->childControlHeight = false;
    v->childForceExpandHeight = false;
    s->gameObject()->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    return s;
}

// The not-ready panel of a report: a dimmed dialog with a message and a dismiss button.
inline GameObject* notReadyPanel(GameObject* report, const std::string& message, Button** dismiss) {
    GameObject* root = nullptr;
    Image* c = dialog(report, "ReportNotReadyPanel", 620, &root);
    Image* mark = engine::UI::image(c->gameObject(), "Mark", P::primarySoft, engine::SpriteFactory::circle(160), {150, 150});
    atTop(mark->rectTransform(), 50, {150, 150});
    mark->raycastTarget = false;
    Image* glyph = engine::UI::image(mark->gameObject(), "Icon", P::primary, engine::SpriteFactory::icon("bell", 96), {84, 84});
    glyph->raycastTarget = false;
    Text* title = label(c->gameObject(), "Title", "Not enough data yet", 48, P::ink, TextAnchor::MiddleCenter, {860, 70});
    atTop(title->rectTransform(), 220, {860, 70});
    title->setBold(true);
    Text* body = fittedLabel(c->gameObject(), "Message", message, 34, 24, P::muted, TextAnchor::UpperCenter, {820, 150});
    atTop(body->rectTransform(), 300, {820, 150});
    body->setWrap(true);
    Button* b = button(c->gameObject(), "ReportNotReadyDismissButton", "Got it", {500, 110}, P::primary, P::white, 40);
    atBottom(b->rectTransform(), 40, {500, 110});
    if (dismiss) *dismiss = b;
    root->setActive(false);
    return root;
}

// A card of a list with a coloured mark, a title, a line and a chevron; the whole card is
// its button.
inline Button* menuCard(GameObject* parent, const std::string& name, const std::string& title, const std::string& subtitle,
                 const char* icon, Color colour, float height) {
    Image* c = card(parent, name, {LL::width, height});
    auto* b = c->gameObject()->addComponent<Button>();
    b->targetGraphic = engine::Ref<engine::Graphic>(c);
    Image* mark = engine::UI::image(c->gameObject(), "Mark", colour, engine::SpriteFactory::circle(128), {LL::menuIconSize, LL::menuIconSize});
    engine::UI::place(mark->rectTransform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {LL::menuIconSize, LL::menuIconSize}, {0, 0.5f});
    mark->raycastTarget = false;
    Image* glyph = engine::UI::image(mark->gameObject(), "Icon", P::white, engine::SpriteFactory::icon(icon, 96), {68, 68});
    glyph->raycastTarget = false;
    const float textLeft = 40 + LL::menuIconSize + 36;
    const float textWidth = LL::width - textLeft - 100;
    Text* heading = fittedLabel(c->gameObject(), "Heading", title, 44, 30, P::ink, TextAnchor::MiddleLeft, {textWidth, 64});
    atTopLeft(heading->rectTransform(), textLeft, height * 0.5f - 70, {textWidth, 64});
    heading->setBold(true);
    heading->setWrap(false);
    Text* body = fittedLabel(c->gameObject(), "Body", subtitle, 30, 22, P::muted, TextAnchor::UpperLeft, {textWidth, 76});
    atTopLeft(body->rectTransform(), textLeft, height * 0.5f, {textWidth, 76});
    body->setWrap(true);
    Image* chevron = engine::UI::image(c->gameObject(), "Chevron", P::faint, engine::SpriteFactory::icon("chevron", 96), {56, 56});
    engine::UI::place(chevron->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-36, 0}, {56, 56}, {1, 0.5f});
    chevron->raycastTarget = false;
    return b;
}

// Clicks of the button run fn on the Lab manager while both live.
inline void bindLab(Button* b, QLabManager* m, std::function<void(QLabManager&)> fn) {
    if (!b || !m) return;
    engine::Ref<QLabManager> self(m);
    b->onClick.add(m, [self, fn] { self.with(fn); });
}

} // namespace QLabBuildKit
