/*
 * Builds ready-wired widgets in code: each function creates a rectangle under the given parent,
 * adds child graphics, then adds the controlling component and hands it references to those
 * children. Larger widgets are assembled from the small builders object, image, panel and text,
 * with place setting anchors and offsets. Children that are only decoration have raycastTarget
 * switched off, leaving the pointer to the graphic on the widget's root. Nothing is stored here;
 * the returned pointer is the caller's handle for further setup.
 */
#include "engine/ui/UI.h"

#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// A clear hit area over the whole root and a "Viewport" child filling it that masks what it holds.
RectTransform* maskedViewport(RectTransform* root) {
    root->gameObject()->addComponent<Image>()->setColor(Color(1, 1, 1, 0));
    // The mask sits on a child, so what hangs directly on the root, such as the carousel's page
    // dots, is not clipped.
    RectTransform* vp = UI::object(root->gameObject(), "Viewport");
    vp->stretchToParent();
    vp->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    return vp;
}

} // namespace

Canvas* UI::canvas(const std::string& name, int order, RenderMode mode, Camera* camera, GameObject* parent) {
    RectTransform* rt = RectTransform::create(name, parent);
    GameObject* go = rt->gameObject();
    auto* sc = go->addComponent<CanvasScaler>();
    sc->referenceResolution = {1080, 1920};
    sc->matchWidthOrHeight = 0.5f;
    auto* c = go->addComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = order;
    c->worldCamera = Ref<Camera>(camera);
    // Comes after mode, order and camera are set, so the root rectangle is worked out from the
    // final settings.
    c->updateRootRect();
    // A world-space canvas gets a fixed size in units instead of one taken from the screen. This
    // follows updateRootRect so that these values are the ones that stay.
    if (mode == RenderMode::WorldSpace) {
        rt->setLocalPosition({0, 0, 0});
        rt->setLocalScale({1, 1, 1});
        rt->setSizeDelta({1080, 1920});
    }
    return c;
}

// With amin equal to amax, size is the plain size. Where the anchors differ, size is added to the
// span between them, so a negative value is an inset: -60 in a parent 600 wide leaves 540.
void UI::place(RectTransform* rt, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size, Vec2 pivot) {
    rt->setAnchors(amin, amax);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
}

RectTransform* UI::object(GameObject* parent, const std::string& name, Vec2 size) {
    RectTransform* rt = RectTransform::create(name, parent);
    rt->setSizeDelta(size);
    return rt;
}

Image* UI::image(GameObject* parent, const std::string& name, Color c, SpritePtr sprite, Vec2 size) {
    RectTransform* rt = object(parent, name, size);
    auto* img = rt->gameObject()->addComponent<Image>();
    img->setColor(c);
    img->setSprite(std::move(sprite));
    return img;
}

Image* UI::panel(GameObject* parent, const std::string& name, Color c, float radius, Vec2 size) {
    // The radius is cut to a whole number, so 12.8 gives corners of 12.
    Image* img = image(parent, name, c, SpriteFactory::roundedRect(static_cast<int>(radius)), size);
    // Slicing keeps the rounded corners in shape while the middle stretches to the panel's size.
    img->setType(ImageType::Sliced);
    return img;
}

Text* UI::text(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, TextAnchor a, Vec2 box) {
    RectTransform* rt = object(parent, name, box);
    auto* t = rt->gameObject()->addComponent<Text>();
    t->setText(s);
    t->setFontSize(size);
    t->setColor(c);
    t->setAlignment(a);
    return t;
}

Button* UI::button(GameObject* parent, const std::string& name, const std::string& label, Vec2 size, Color bg, Color fg, int fs) {
    // Corners are 30% of the height, capped at 40: a height of 100 gives 30, a height of 200 gives
    // 40 rather than 60.
    Image* img = panel(parent, name, bg, std::min(size.y * 0.3f, 40.0f), size);
    auto* b = img->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(img);
    // An empty label creates no Text child at all, so callers must not expect to find one.
    if (!label.empty()) {
        Text* t = text(img->gameObject(), "Text", label, fs, fg, TextAnchor::MiddleCenter);
        t->rectTransform()->stretchToParent();
        t->setWrap(false);
    }
    return b;
}

Toggle* UI::toggle(GameObject* parent, const std::string& name, const std::string& label, bool on, ToggleGroup* group, Vec2 size) {
    RectTransform* rt = object(parent, name, size);
    // The box is square and at most 80, so a taller toggle gains click area but not a larger box.
    float box = std::min(size.y, 80.0f);
    Image* bg = panel(rt->gameObject(), "Background", Color::rgba8(225, 228, 238), box * 0.25f, {box, box});
    // Anchored to the middle of the left edge; half the box as offset brings a centred pivot's
    // left side flush with the root.
    place(bg->rectTransform(), {0, 0.5f}, {0, 0.5f}, {box * 0.5f, 0}, {box, box});
    Image* check = image(bg->gameObject(), "Checkmark", Color::rgba8(90, 110, 255), SpriteFactory::icon("check", 96), {box * 0.8f, box * 0.8f});
    check->raycastTarget = false;
    if (!label.empty()) {
        Text* t = text(rt->gameObject(), "Label", label, 38, Color::rgba8(30, 32, 40), TextAnchor::MiddleLeft, {size.x - box - 20, size.y});
        // Insets the label on the left only. With box 80 the width shrinks by 100 and the centre
        // moves right by 50, so in a root 400 wide the label runs from 100 to 400.
        place(t->rectTransform(), {0, 0}, {1, 1}, {(box + 20) * 0.5f, 0}, {-(box + 20), 0});
        t->setWrap(false);
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 20;
        // The same value as the font size above, so best fit can only shrink a long label, down to
        // 20 at the least.
        t->resizeTextMaxSize = 38;
    }
    // An invisible image over the whole root makes the label and the gap beside the box clickable
    // too.
    auto* hit = rt->gameObject()->addComponent<Image>();
    hit->setColor(Color(1, 1, 1, 0));
    auto* tg = rt->gameObject()->addComponent<Toggle>();
    tg->targetGraphic = Ref<Graphic>(bg);
    tg->graphic = Ref<Graphic>(check);
    // The check graphic must be assigned before this call. Even when on is false and nothing
    // changes, the call refreshes the graphic and so hides the mark.
    tg->setIsOnWithoutNotify(on);
    // Joined last, with the state known: a toggle that starts on then switches the group's other
    // members off, and those do raise their events.
    if (group) tg->setGroup(group);
    return tg;
}

Slider* UI::slider(GameObject* parent, const std::string& name, Vec2 size, float mn, float mx, float value) {
    RectTransform* rt = object(parent, name, size);
    auto* hit = rt->gameObject()->addComponent<Image>();
    hit->setColor(Color(1, 1, 1, 0));
    Image* track = panel(rt->gameObject(), "Background", Color::rgba8(220, 223, 232), size.y * 0.25f, {0, size.y * 0.4f});
    // Spans the full width at 40% of the height, so a slider 60 high has a track of 24 centred in
    // it.
    place(track->rectTransform(), {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, size.y * 0.4f});
    track->raycastTarget = false;
    RectTransform* area = object(rt->gameObject(), "Fill Area");
    // Same strip as the track, so the fill lies exactly over it.
    place(area, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, size.y * 0.4f});
    Image* fill = panel(area->gameObject(), "Fill", Color::rgba8(90, 110, 255), size.y * 0.2f);
    fill->raycastTarget = false;
    fill->rectTransform()->stretchToParent();
    RectTransform* handleArea = object(rt->gameObject(), "Handle Slide Area");
    handleArea->stretchToParent();
    Image* handle = image(handleArea->gameObject(), "Handle", Color::rgba8(70, 90, 235), SpriteFactory::circle(96), {size.y, 0});
    // The handle's rectangle is stretched vertically by its anchors; keeping the aspect stops the
    // circle from turning into an ellipse.
    handle->setPreserveAspect(true);
    handle->raycastTarget = false;
    handle->rectTransform()->setAnchors({0, 0}, {0, 1});
    handle->rectTransform()->setSizeDelta({size.y, 0});
    auto* s = rt->gameObject()->addComponent<Slider>();
    s->targetGraphic = Ref<Graphic>(handle);
    s->fillRect = Ref<RectTransform>(fill->rectTransform());
    s->handleRect = Ref<RectTransform>(handle->rectTransform());
    s->setMinValue(mn);
    s->setMaxValue(mx);
    // Comes after both limits, so the value is set against the final range.
    s->setValueWithoutNotify(value);
    return s;
}

ScrollRect* UI::scrollView(GameObject* parent, const std::string& name, Vec2 size, bool horiz, bool vert, RectTransform** contentOut) {
    RectTransform* rt = object(parent, name, size);
    RectTransform* vp = maskedViewport(rt);
    RectTransform* content = object(vp->gameObject(), "Content");
    // Content starts at the top-left corner of the viewport.
    place(content, {0, 1}, {0, 1}, {0, 0}, {size.x, size.y}, {0, 1});
    // Without horizontal scrolling the anchors span the viewport's width, and content follows it
    // with no extra width; only the height is free. This also covers the case where both
    // directions are off.
    if (!horiz) place(content, {0, 1}, {1, 1}, {0, 0}, {0, size.y}, {0, 1});
    // The mirror case: full viewport height, free width, and a pivot on the left edge so that
    // content grows to the right.
    if (!vert && horiz) place(content, {0, 0}, {0, 1}, {0, 0}, {size.x, 0}, {0, 0.5f});
    auto* s = rt->gameObject()->addComponent<ScrollRect>();
    s->horizontal = horiz;
    s->vertical = vert;
    s->viewport = Ref<RectTransform>(vp);
    s->content = Ref<RectTransform>(content);
    // Optional: pass null when the content rectangle is not needed.
    if (contentOut) *contentOut = content;
    return s;
}

InputField* UI::inputField(GameObject* parent, const std::string& name, const std::string& ph, Vec2 size, ContentType type) {
    Image* bg = panel(parent, name, Color::white(), 24, size);
    Image* outline = image(bg->gameObject(), "Outline", Color::rgba8(200, 204, 218), SpriteFactory::roundedRectOutline(24, 3));
    outline->setType(ImageType::Sliced);
    outline->rectTransform()->stretchToParent();
    outline->raycastTarget = false;
    Text* place_ = text(bg->gameObject(), "Placeholder", ph, 40, Color::rgba8(150, 154, 168), TextAnchor::MiddleLeft);
    // Leaves 30 on each side: in a field 600 wide the text runs from 30 to 570. The typed text
    // below uses the same numbers so that both start at the same spot; change them together.
    place(place_->rectTransform(), {0, 0}, {1, 1}, {0, 0}, {-60, 0});
    place_->setWrap(false);
    place_->setItalic(true);
    Text* t = text(bg->gameObject(), "Text", "", 40, Color::rgba8(30, 32, 40), TextAnchor::MiddleLeft);
    place(t->rectTransform(), {0, 0}, {1, 1}, {0, 0}, {-60, 0});
    t->setWrap(false);
    // What the user types is shown literally, so a tag appears as characters and is not
    // interpreted.
    t->setSupportRichText(false);
    auto* f = bg->gameObject()->addComponent<InputField>();
    f->targetGraphic = Ref<Graphic>(bg);
    f->textComponent = Ref<Text>(t);
    f->placeholder = Ref<Graphic>(place_);
    f->contentType = type;
    return f;
}

Dropdown* UI::dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options, Vec2 size,
                       const std::string& placeholder) {
    Image* bg = panel(parent, name, Color::white(), 24, size);
    Image* outline = image(bg->gameObject(), "Outline", Color::rgba8(200, 204, 218), SpriteFactory::roundedRectOutline(24, 3));
    outline->setType(ImageType::Sliced);
    outline->rectTransform()->stretchToParent();
    outline->raycastTarget = false;
    Text* cap = text(bg->gameObject(), "Label", "", 40, Color::rgba8(30, 32, 40), TextAnchor::MiddleLeft);
    // Keeps the caption clear of the arrow. At width 600 it is 500 wide around 280, so it runs
    // from 30 to 530, and the arrow covers 530 to 580. The placeholder repeats these values.
    place(cap->rectTransform(), {0, 0}, {1, 1}, {-20, 0}, {-100, 0});
    cap->setWrap(false);
    Text* ph = text(bg->gameObject(), "Placeholder", placeholder, 40, Color::rgba8(150, 154, 168), TextAnchor::MiddleLeft);
    place(ph->rectTransform(), {0, 0}, {1, 1}, {-20, 0}, {-100, 0});
    ph->setWrap(false);
    Image* arrow = image(bg->gameObject(), "Arrow", Color::rgba8(90, 96, 120), SpriteFactory::icon("chevron", 64), {50, 50});
    place(arrow->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-45, 0}, {50, 50});
    arrow->rectTransform()->setLocalEulerAngles({0, 0, -90});
    arrow->raycastTarget = false;
    auto* d = bg->gameObject()->addComponent<Dropdown>();
    d->targetGraphic = Ref<Graphic>(bg);
    d->captionText = Ref<Text>(cap);
    d->placeholder = Ref<GameObject>(ph->gameObject());
    d->setOptions(options);
    // Set after the options; -1 is no option's index, so the dropdown starts without a choice.
    d->setValueWithoutNotify(-1);
    return d;
}

PagedCarousel* UI::carousel(GameObject* parent, const std::string& name, Vec2 size) {
    RectTransform* rt = object(parent, name, size);
    RectTransform* vp = maskedViewport(rt);
    RectTransform* content = object(vp->gameObject(), "Content");
    // Starts one page wide, pinned to the left edge and as high as the viewport.
    place(content, {0, 0}, {0, 1}, {0, 0}, {size.x, 0}, {0, 0.5f});
    RectTransform* dots = object(rt->gameObject(), "Page Dots", {size.x, 40});
    // A child of the root, not of the viewport, because it lies outside: centred 40 below the
    // bottom edge and 40 high, it covers 20 to 60 under the carousel and would be clipped by the
    // mask.
    place(dots, {0.5f, 0}, {0.5f, 0}, {0, -40}, {size.x, 40});
    auto* c = rt->gameObject()->addComponent<PagedCarousel>();
    c->viewport = Ref<RectTransform>(vp);
    c->content = Ref<RectTransform>(content);
    c->pageDots = Ref<RectTransform>(dots);
    return c;
}

Joystick* UI::joystick(GameObject* parent, const std::string& name, float d) {
    Image* bg = image(parent, name, Color(1, 1, 1, 0.35f), SpriteFactory::circle(256), {d, d});
    // The knob is 40% of the base: 80 across for a diameter of 200.
    Image* h = image(bg->gameObject(), "Handle", Color(1, 1, 1, 0.9f), SpriteFactory::circle(128), {d * 0.4f, d * 0.4f});
    // A press on the knob has to reach the base, which carries the Joystick component.
    h->raycastTarget = false;
    auto* j = bg->gameObject()->addComponent<Joystick>();
    j->handle = Ref<RectTransform>(h->rectTransform());
    j->handleRange = 0.6f;
    return j;
}

} // namespace engine
