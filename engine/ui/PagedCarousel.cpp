/*
 * Lays the pages side by side in the content and shows page n by moving the content to -n times
 * the page width. The current index changes at once through setPage, which also updates the dots
 * and raises the event; lateUpdate then slides the content towards it over several frames. Drags
 * are handled by the base class, and their release is turned into a page choice here. Changes in
 * page count or view width are noticed in lateUpdate and cause a rebuild.
 */
#include "engine/ui/PagedCarousel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Free movement without inertia leaves the resting position to the snapping in lateUpdate.
PagedCarousel::PagedCarousel() {
    horizontal = true;
    vertical = false;
    inertia = false;
    movementType = MovementType::Unrestricted;
}

// Copies the settings but not the page index, the build state or the onPageChanged listeners. A
// copy starts at page 0 and counts as not yet built. IEventHandler is named because a virtual base
// is initialised by the most derived class.
PagedCarousel::PagedCarousel(const PagedCarousel& o)
    : IEventHandler(o), ScrollRect(o), pageDots(o.pageDots), swipeThreshold(o.swipeThreshold), snapTime(o.snapTime), dotOn(o.dotOn),
      dotOff(o.dotOff), dotSize(o.dotSize) {}

int PagedCarousel::pageCount() const {
    RectTransform* c = content.get();
    if (!c) return 0;
    int n = 0;
    // Pages waiting for destruction are left out, here and in pageAt, so that both agree on the
    // indices.
    for (auto& ch : c->gameObject()->children())
        if (!ch->destroyRequested()) ++n;
    return n;
}

GameObject* PagedCarousel::pageAt(int i) const {
    RectTransform* c = content.get();
    if (!c || i < 0) return nullptr;
    int n = 0;
    for (auto& ch : c->gameObject()->children()) {
        if (ch->destroyRequested()) continue;
        if (n++ == i) return ch.get();
    }
    return nullptr;
}

float PagedCarousel::pageWidth() const {
    RectTransform* v = viewRect();
    // At least 1, so that a view not yet laid out still gives a usable width.
    return v ? std::max(v->rect().width, 1.0f) : 1.0f;
}

GameObject* PagedCarousel::addPage(const GameObject& templ, int position) {
    RectTransform* c = content.get();
    if (!c) return nullptr;
    GameObject* go = GameObject::instantiate(templ, c->gameObject());
    go->setActive(true);
    addPageObject(go, position);
    return go;
}

void PagedCarousel::addPageObject(GameObject* page, int position) {
    RectTransform* c = content.get();
    if (!c || !page) return;
    if (page->parent() != c->gameObject()) page->setParent(c->gameObject(), false);
    if (position >= 0) page->setSiblingIndex(position);
    rebuild();
}

void PagedCarousel::removePage(int i) {
    GameObject* p = pageAt(i);
    if (!p) return;
    Engine::destroyImmediate(p);
    int n = pageCount();
    // Removing a page before the current one shifts the index down to keep the same page in view:
    // on page 2, removing page 0 gives 1. Otherwise the index stays, limited to the new last page,
    // or 0 when none is left.
    int next = i < page_ ? page_ - 1 : std::min(page_, std::max(n - 1, 0));
    setPage(next);
    rebuild();
}

void PagedCarousel::removeAllPages() {
    while (pageCount() > 0) {
        GameObject* p = pageAt(0);
        if (!p) break;
        Engine::destroyImmediate(p);
    }
    // Reset directly, so no onPageChanged is raised.
    page_ = 0;
    rebuild();
}

void PagedCarousel::rebuild() {
    RectTransform* c = content.get();
    if (!c) return;
    float w = pageWidth();
    int n = pageCount();
    // Pinned to the left edge and stretched vertically, so a height delta of 0 means the full
    // height of the parent. The pages below use the same anchoring.
    c->setAnchors({0, 0}, {0, 1});
    c->setPivot({0, 0.5f});
    c->setSizeDelta({w * static_cast<float>(n), 0});
    for (int i = 0; i < n; ++i) {
        auto* rt = RectTransform::of(pageAt(i));
        if (!rt) continue;
        rt->setAnchors({0, 0}, {0, 1});
        rt->setPivot({0, 0.5f});
        rt->setSizeDelta({w, 0});
        rt->setAnchoredPosition({w * static_cast<float>(i), 0});
    }
    builtPages_ = n;
    builtWidth_ = w;
    page_ = std::clamp(page_, 0, std::max(n - 1, 0));
    // Jumps straight to the page, ending any slide in progress. Page 2 at width 1080 puts the
    // content at -2160.
    c->setAnchoredPosition({-page_ * w, c->anchoredPosition().y});
    rebuildDots();
}

void PagedCarousel::rebuildDots() {
    RectTransform* d = pageDots.get();
    if (!d) return;
    // Everything under the dots' parent is destroyed on each rebuild, so it should hold nothing
    // but dots.
    GameObject* dg = d->gameObject();
    while (!dg->children().empty()) Engine::destroyImmediate(dg->children().back().get());
    auto* group = dg->getComponent<ToggleGroup>();
    if (!group) group = dg->addComponent<ToggleGroup>();
    group->allowSwitchOff = false;
    int n = pageCount();
    // Dots sit 1.8 sizes apart, centred as a row. Three dots of size 28 span 151.2 and land at
    // -50.4, 0 and 50.4.
    float total = n * dotSize * 1.8f;
    for (int i = 0; i < n; ++i) {
        RectTransform* dot = RectTransform::create("Dot " + std::to_string(i), dg);
        dot->setSizeDelta({dotSize, dotSize});
        dot->setAnchoredPosition({-total * 0.5f + dotSize * 0.9f + i * dotSize * 1.8f, 0});
        auto* bg = dot->gameObject()->addComponent<Image>();
        bg->setSprite(SpriteFactory::circle(64));
        bg->setColor(dotOff);
        RectTransform* on = RectTransform::create("On", dot->gameObject());
        on->stretchToParent();
        auto* onImg = on->gameObject()->addComponent<Image>();
        onImg->setSprite(SpriteFactory::circle(64));
        onImg->setColor(dotOn);
        onImg->raycastTarget = false;
        auto* t = dot->gameObject()->addComponent<Toggle>();
        t->targetGraphic = Ref<Graphic>(bg);
        t->graphic = Ref<Graphic>(onImg);
        t->setGroup(group);
        // Silent, as the callback would otherwise call goToPage while the dots are being built.
        t->setIsOnWithoutNotify(i == page_);
        Ref<PagedCarousel> me(this);
        t->onValueChanged.add(this, [me, i](bool on) {
            if (on) me.with([i](PagedCarousel& c) { c.goToPage(i); });
        });
    }
}

void PagedCarousel::setPage(int i) {
    // Repeated requests for the current page raise no event.
    if (i == page_) return;
    page_ = i;
    if (RectTransform* d = pageDots.get()) {
        int k = 0;
        for (auto& ch : d->gameObject()->children())
            if (auto* t = ch->getComponent<Toggle>()) t->setIsOnWithoutNotify(k++ == page_);
    }
    onPageChanged.raise(page_);
}

void PagedCarousel::goToPage(int i, bool animate) {
    int n = pageCount();
    if (n == 0) return;
    // Asking for a page past either end settles on the nearest one, so nextPage on the last page
    // just snaps back to it.
    i = std::clamp(i, 0, n - 1);
    setPage(i);
    snapping_ = animate;
    snapVel_ = 0;
    if (!animate)
        if (RectTransform* c = content.get()) c->setAnchoredPosition({-page_ * pageWidth(), c->anchoredPosition().y});
}

void PagedCarousel::start() {
    // The view needs its final size first, because the page width is taken from it.
    UISystem::updateLayout();
    rebuild();
}

void PagedCarousel::onBeginDrag(PointerEventData& e) {
    snapping_ = false;
    if (RectTransform* c = content.get()) dragStartContent_ = c->anchoredPosition();
    // Unscaled time keeps the flick test working when the game's time scale is 0.
    dragStartTime_ = static_cast<float>(Time::unscaledTime);
    ScrollRect::onBeginDrag(e);
}

void PagedCarousel::onEndDrag(PointerEventData& e) {
    ScrollRect::onEndDrag(e);
    RectTransform* c = content.get();
    if (!c) return;
    float moved = c->anchoredPosition().x - dragStartContent_.x;
    float w = pageWidth();
    float dt = std::max(static_cast<float>(Time::unscaledTime) - dragStartTime_, 1e-3f);
    // A flick covers over 5% of the page at more than two page widths per second. At width 1000,
    // 60 units in 0.02 s is 3000 per second and turns the page, though it is below the default
    // 150-unit swipe distance.
    bool flick = std::fabs(moved) / dt > w * 2 && std::fabs(moved) > w * 0.05f;
    int target = page_;
    // Content moved left (negative) reveals the next page. One drag turns one page at most,
    // however long it was.
    if (std::fabs(moved) > w * swipeThreshold || flick) target = page_ + (moved < 0 ? 1 : -1);
    goToPage(target, true);
}

void PagedCarousel::lateUpdate() {
    // The half-unit tolerance keeps rounding in the width from rebuilding every frame.
    if (builtPages_ != pageCount() || std::fabs(builtWidth_ - pageWidth()) > 0.5f) rebuild();
    RectTransform* c = content.get();
    if (!c || isDragging() || !snapping_) return;
    float target = -page_ * pageWidth();
    float x = c->anchoredPosition().x;
    float dt = Time::unscaledDeltaTime;
    // Exponential approach that does not depend on the frame rate. With snapTime 0.25 a 1/60 s
    // frame covers about 23% of the remaining distance, and about 2% is left after the full 0.25
    // s.
    float k = 1 - std::exp(-dt / std::max(snapTime / 4, 1e-3f));
    float nx = x + (target - x) * k;
    // The approach never quite arrives by itself, so the last half unit is closed in one step.
    if (std::fabs(target - nx) < 0.5f) {
        nx = target;
        snapping_ = false;
    }
    c->setAnchoredPosition({nx, c->anchoredPosition().y});
}

} // namespace engine
