/*
 * Forwards UI events to handlers bound in code, so that an object can react without a component
 * class of its own. Each interface method calls fire() with its type, which raises the matching
 * entry of a map filled by on(). Events for a type that was never bound end there without effect.
 */
#pragma once
// Pointer event triggers: per event type an event that code binds handlers to (down, up,
// click, enter, exit, begin drag, drag, end drag, drop, scroll, potential drag), each given
// the pointer data.
#include <map>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Serves as the key of the event map; the order of the values has no meaning for dispatch.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
    InitializePotentialDrag, BeginDrag, EndDrag, Select, Deselect
};

// Implements these interfaces whether or not anything is bound. An enabled trigger therefore
// counts as a handler in hierarchy searches: placed on a child of a scroll view, it becomes the
// drag target in place of the view.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    EventTrigger() = default;
    // The bound handlers are not copied, so a clone starts with none and has to be bound again.
    EventTrigger(const EventTrigger& o) : IEventHandler(o), UIBehaviour(o) {}
    QV_CLONABLE(EventTrigger)

    // The event of a type (pointer events carry PointerEventData; select/deselect a plain one).
    Event<BaseEventData&>& on(EventTriggerType t) { return events_[t]; }

    void onPointerEnter(PointerEventData& e) override { fire(EventTriggerType::PointerEnter, e); }
    void onPointerExit(PointerEventData& e) override { fire(EventTriggerType::PointerExit, e); }
    void onPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
    void onInitializePotentialDrag(PointerEventData& e) override { fire(EventTriggerType::InitializePotentialDrag, e); }
    void onBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }
    void onDrop(PointerEventData& e) override { fire(EventTriggerType::Drop, e); }
    void onScroll(PointerEventData& e) override { fire(EventTriggerType::Scroll, e); }
    void onSelect(BaseEventData& e) override { fire(EventTriggerType::Select, e); }
    void onDeselect(BaseEventData& e) override { fire(EventTriggerType::Deselect, e); }

private:
    // Pointer data arrives here as its base type, so a bound handler must cast back to read
    // positions or deltas.
    void fire(EventTriggerType t, BaseEventData& e) {
        auto it = events_.find(t);
        // Uses find rather than operator[], so firing an unbound type adds no entry.
        if (it != events_.end()) it->second.raise(e);
    }
    // Map nodes do not move, so a reference returned by on() stays valid when other types are
    // added.
    std::map<EventTriggerType, Event<BaseEventData&>> events_;
};

} // namespace engine
