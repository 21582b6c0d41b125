#pragma once
// A paged scroll view that snaps to whole pages (badge pop-ups, how-to-play images): pages are
// the content's children, each as wide as the view; a swipe beyond a fraction of a page (or a
// quick flick) moves one page; page dots (toggles in a toggle group) follow the current page.
#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class ToggleGroup;

class PagedCarousel : public ScrollRect {
public:
    PagedCarousel();
    PagedCarousel(const PagedCarousel& o);
    QV_CLONABLE(PagedCarousel)

    Ref<RectTransform> pageDots;  // parent of the dots (rebuilt with the pages)
    float swipeThreshold = 0.15f; // fraction of a page
    float snapTime = 0.25f;
    Color dotOn = Color::rgba8(90, 110, 255), dotOff = Color::rgba8(200, 205, 220);
    float dotSize = 28;
    Event<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return page_; }
    void goToPage(int i, bool animate = true);
    void nextPage() { goToPage(page_ + 1); }
    void previousPage() { goToPage(page_ - 1); }
    GameObject* pageAt(int i) const;
    // A copy of a template as the page at position i (-1: at the end).
    GameObject* addPage(const GameObject& templ, int position = -1);
    // Moves an existing object in as a page.
    void addPageObject(GameObject* page, int position = -1);
    void removePage(int i);
    void removeAllPages();
    // Positions the pages and the dots now (after adding or removing pages).
    void rebuild();

    void onBeginDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void lateUpdate() override;
    void start() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        ScrollRect::remapAfterClone(remap);
        remapRef(pageDots, remap);
    }

private:
    float pageWidth() const;
    void rebuildDots();
    void setPage(int i);
    int page_ = 0;
    bool snapping_ = false;
    float snapVel_ = 0;
    Vec2 dragStartContent_{};
    float dragStartTime_ = 0;
    int builtPages_ = -1;
    float builtWidth_ = -1;
};

} // namespace engine
