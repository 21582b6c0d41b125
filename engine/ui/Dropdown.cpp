/*
 * Keeps a list of option strings and a chosen index, mirrors the choice in the caption and
 * placeholder, and builds the open list from UI objects on demand. A click toggles between show()
 * and hide(); clicking an item closes the list and then goes through setValue(), which raises the
 * event if the index changed. The index stays at -1 or inside the options, and each method that
 * changes either one ends in refreshShownValue().
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

namespace engine {

// Handlers on onValueChanged and the open list with its blocker are left out, so a copy starts
// closed and with no listeners.
Dropdown::Dropdown(const Dropdown& o)
    : IEventHandler(o), Selectable(o), captionText(o.captionText), placeholder(o.placeholder), itemHeight(o.itemHeight),
      itemFontSize(o.itemFontSize), listColor(o.listColor), itemTextColor(o.itemTextColor), highlightColor(o.highlightColor),
      options_(o.options_), value_(o.value_) {}

void Dropdown::setOptions(std::vector<std::string> o) {
    options_ = std::move(o);
    // Clamps without raising onValueChanged: with value 4 and three new options it becomes 2, and
    // with none it becomes -1.
    if (value_ >= static_cast<int>(options_.size())) value_ = options_.empty() ? -1 : static_cast<int>(options_.size()) - 1;
    refreshShownValue();
}
void Dropdown::addOptions(const std::vector<std::string>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    refreshShownValue();
}
void Dropdown::clearOptions() {
    options_.clear();
    value_ = -1;
    refreshShownValue();
}

void Dropdown::setValueWithoutNotify(int v) {
    if (v < -1) v = -1;
    // With no options this gives -1, so the index used by refreshShownValue() is never out of
    // range.
    if (v >= static_cast<int>(options_.size())) v = static_cast<int>(options_.size()) - 1;
    value_ = v;
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    int before = value_;
    setValueWithoutNotify(v);
    // Compares after clamping: setValue(9) with three options and value 2 already chosen raises
    // nothing.
    if (value_ != before) onValueChanged.raise(value_);
}

bool Dropdown::selectOption(const std::string& t) {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i] == t) {
            setValue(static_cast<int>(i));
            return true;
        }
    return false;
}

void Dropdown::refreshShownValue() {
    if (Text* c = captionText.get()) c->setPlainText(value_ >= 0 ? options_[static_cast<size_t>(value_)] : std::string());
    if (GameObject* p = placeholder.get()) p->setActive(value_ < 0);
}

void Dropdown::onEnable() {
    Selectable::onEnable();
    refreshShownValue();
}

void Dropdown::onPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isInteractable()) return;
    if (isExpanded()) hide();
    else show();
}

void Dropdown::show() {
    if (isExpanded() || !isInteractable()) return;
    RectTransform* self = rectTransform();
    Canvas* root = nullptr;
    // The last match wins, so this ends at the outermost canvas; a blocker under a nested one
    // could cover less than the screen.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>()) root = c;
    if (!self || !root) return;
    // A transparent blocker over the whole canvas closes the list when pressed outside it.
    RectTransform* blk = RectTransform::create("Blocker", root->gameObject());
    blk->stretchToParent();
    auto* bc = blk->gameObject()->addComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list's order of 30000, so the blocker covers the rest of the UI but not the
    // items.
    bc->sortingOrder = 29999;
    auto* bi = blk->gameObject()->addComponent<Image>();
    bi->setColor(Color(0, 0, 0, 0));
    auto* bb = blk->gameObject()->addComponent<Button>();
    bb->transition = Transition::None;
    Ref<Dropdown> me(this);
    bb->onClick.add(this, [me] { me.with([](Dropdown& d) { d.hide(); }); });
    blocker_ = Ref<GameObject>(blk->gameObject());

    RectTransform* list = RectTransform::create("Dropdown List", gameObject());
    // Anchored along the bottom edge with its pivot at the top, so the list hangs below the
    // dropdown at the same width.
    list->setAnchors({0, 0}, {1, 0});
    list->setPivot({0.5f, 1});
    list->setSizeDelta({0, itemHeight * static_cast<float>(options_.size())});
    list->setAnchoredPosition({0, 0});
    auto* lc = list->gameObject()->addComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = 30000;
    auto* bg = list->gameObject()->addComponent<Image>();
    bg->setColor(listColor);
    for (size_t i = 0; i < options_.size(); ++i) {
        Button* item = UI::button(list->gameObject(), "Item " + std::to_string(i), options_[i], {0, itemHeight},
                                  static_cast<int>(i) == value_ ? highlightColor : listColor, itemTextColor, itemFontSize);
        if (auto* label = item->gameObject()->getComponentInChildren<Text>()) {
            label->setAlignment(TextAnchor::MiddleLeft);
            UI::place(label->rectTransform(), {0, 0}, {1, 1}, {10, 0}, {-60, 0});
        }
        RectTransform* ir = item->rectTransform();
        ir->setAnchors({0, 1}, {1, 1});
        ir->setPivot({0.5f, 1});
        ir->setSizeDelta({0, itemHeight});
        // Items stack downwards from the top edge: at height 100, item 2 sits at -200.
        ir->setAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        int index = static_cast<int>(i);
        item->onClick.add(this, [me, index] {
            me.with([index](Dropdown& d) {
                // Closes first, so that handlers of onValueChanged already see the dropdown
                // collapsed.
                d.hide();
                d.setValue(index);
            });
        });
    }
    list_ = Ref<GameObject>(list->gameObject());
}

void Dropdown::hide() {
    if (GameObject* l = list_.get()) GameObject::destroy(l);
    if (GameObject* b = blocker_.get()) GameObject::destroy(b);
    // Clearing the Refs makes isExpanded() false at once; calling hide() on a closed dropdown does
    // nothing.
    list_.reset();
    blocker_.reset();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The blocker hangs under the root canvas, not under this object, so it would stay behind and
    // keep catching presses.
    hide();
}

} // namespace engine
