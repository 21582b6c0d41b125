#pragma once
// Small helpers of the settings' builders, on top of the shell's: a panel page (back button,
// title, subtitle), text inputs, message lines, the list's entry rows and section titles.
#include <string>

#include "engine/render/SpriteFactory.h"
#include "shell/settings/QSettingsLayout.h"
#include "shell/ui/QShellBuildKit.h"

namespace QSettingsBuildKit {

using namespace QShellBuildKit;
using engine::ContentType;
using engine::InputField;
using SL = QSettingsLayout;

// A closed panel page filling the parent: its back button, title and subtitle.
inline GameObject* subPage(GameObject* parent, const std::string& name, const std::string& title, const std::string& subtitle,
                           engine::Ref<Button>* back) {
    RectTransform* page = QShellBuildKit::page(parent, name, P::page);
    GameObject* p = page->gameObject();
    Button* b = backButton(p, name + "BackButton");
    if (back) *back = b;
    Text* t = fittedLabel(p, "Title", title, L::headerSize, 44, P::ink, TextAnchor::MiddleLeft, {980, L::headerHeight});
    atTopLeft(t->rectTransform(), L::sideMargin, SL::pageTitleTop, {980, L::headerHeight});
    t->setBold(true);
    if (!subtitle.empty()) {
        Text* s = fittedLabel(p, "Subtitle", subtitle, L::subtitleSize, 26, P::muted, TextAnchor::MiddleLeft, {980, 60});
        atTopLeft(s->rectTransform(), L::sideMargin, SL::pageSubtitleTop, {980, 60});
    }
    p->setActive(false);
    return p;
}

// A text input at a distance from the parent's top, centred.
inline InputField* input(GameObject* parent, const std::string& name, const std::string& placeholder, float top,
                         ContentType type = ContentType::Standard) {
    InputField* f = engine::UI::inputField(parent, name, placeholder, SL::inputSize, type);
    atTop(f->rectTransform(), top, SL::inputSize);
    f->characterLimit = 120;
    if (auto* t = f->textComponent.get()) t->setSupportRichText(false);
    return f;
}

// The placeholder label of an input.
inline Text* placeholderOf(InputField* f) { return f ? dynamic_cast<Text*>(f->placeholder.get()) : nullptr; }

// A message line: a coloured box with a plain-text label, hidden until a message comes.
inline void messageLine(GameObject* parent, const std::string& name, float top, engine::Ref<Image>& box, engine::Ref<Text>& text) {
    Image* b = engine::UI::panel(parent, name, P::danger, 24, SL::messageSize);
    atTop(b->rectTransform(), top, SL::messageSize);
    b->raycastTarget = false;
    Text* t = fittedLabel(b->gameObject(), "Text", "", 34, 22, P::white, TextAnchor::MiddleCenter, SL::messageSize);
    t->rectTransform()->stretchToParent();
    t->rectTransform()->setSizeDelta({-40, -10});
    t->setSupportRichText(false);
    b->gameObject()->setActive(false);
    box = b;
    text = t;
}

// A section title of the list.
inline Text* sectionTitle(GameObject* list, const std::string& name, const std::string& title) {
    Text* t = label(list, name, title, SL::sectionTitleSize, P::muted, TextAnchor::LowerLeft, {SL::width, SL::sectionTitleHeight});
    t->setBold(true);
    return t;
}

// A card of `rows` entry rows.
inline Image* rowCard(GameObject* list, const std::string& name, int rows) {
    return card(list, name, {SL::width, SL::rowHeight * static_cast<float>(rows)});
}

// Row i of a row card: an icon in a coloured disc and a caption; the row is a button (with a
// chevron unless `chevron` is false). A line parts it from the row above.
inline Button* entryRow(Image* rowCard, int i, const std::string& name, const std::string& icon, const std::string& caption,
                        Color accent, bool chevron = true) {
    Image* row = engine::UI::image(rowCard->gameObject(), name, Color{1, 1, 1, 0});
    atTopLeft(row->rectTransform(), 0, SL::rowHeight * static_cast<float>(i), {SL::width, SL::rowHeight});
    auto* b = row->gameObject()->addComponent<Button>();
    b->targetGraphic = engine::Ref<engine::Graphic>(row);
    if (i > 0) {
        Image* line = engine::UI::image(row->gameObject(), "Line", P::line);
        engine::UI::place(line->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {-64, 2}, {0.5f, 1});
        line->raycastTarget = false;
    }
    Image* disc = engine::UI::image(row->gameObject(), "Mark", accent, engine::SpriteFactory::circle(96), {SL::rowIconSize, SL::rowIconSize});
    engine::UI::place(disc->rectTransform(), {0, 0.5f}, {0, 0.5f}, {32, 0}, {SL::rowIconSize, SL::rowIconSize}, {0, 0.5f});
    disc->raycastTarget = false;
    Image* glyph = engine::UI::image(disc->gameObject(), "Icon", P::white, engine::SpriteFactory::icon(icon, 96), {50, 50});
    glyph->raycastTarget = false;
    Text* t = fittedLabel(row->gameObject(), "Caption", caption, SL::rowTextSize, 26, P::ink, TextAnchor::MiddleLeft, {700, 80});
    engine::UI::place(t->rectTransform(), {0, 0.5f}, {0, 0.5f}, {148, 0}, {700, 80}, {0, 0.5f});
    if (chevron) {
        Image* c = engine::UI::image(row->gameObject(), "Chevron", P::faint, engine::SpriteFactory::icon("chevron", 96), {48, 48});
        engine::UI::place(c->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-32, 0}, {48, 48}, {1, 0.5f});
        c->raycastTarget = false;
    }
    return b;
}

// A wide button above the parent's bottom edge.
inline Button* bottomButton(GameObject* parent, const std::string& name, const std::string& caption, Color bg = P::primary,
                            Color fg = P::white) {
    Button* b = button(parent, name, caption, SL::wideButtonSize, bg, fg, 46);
    atBottom(b->rectTransform(), SL::bottomButtonBottom, SL::wideButtonSize);
    return b;
}

// A centred image that fades in after a save (closed).
inline Image* confirmationImage(GameObject* parent, const std::string& name, engine::SpritePtr sprite) {
    Image* i = engine::UI::image(parent, name, P::white, std::move(sprite), {SL::confirmationSize, SL::confirmationSize});
    i->rectTransform()->setAnchoredPosition({0, 80});
    i->raycastTarget = false;
    i->gameObject()->setActive(false);
    return i;
}

} // namespace QSettingsBuildKit
