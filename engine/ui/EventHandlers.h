/*
 * Declares one small interface per UI event, so that a component opts in to an event by inheriting
 * from its interface. Dispatch finds handlers by dynamic_cast from Component. Pointer, drag and
 * scroll events carry PointerEventData, while select, deselect and submit carry the plain
 * BaseEventData.
 */
#pragma once
// Interfaces a component implements to receive UI events. The event system sends each event to
// every enabled component of the target object that implements its interface.
#include "engine/ui/PointerEventData.h"

namespace engine {

// Inherited virtually, so a component with several handler interfaces has a single IEventHandler
// base. The most derived class constructs it, which is why copy constructors of such components
// name IEventHandler themselves.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};
class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void onPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void onPointerClick(PointerEventData& e) = 0;
};
// Sent at the press, before any movement and after useDragThreshold was set to true, so a handler
// can still turn the threshold off.
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void onDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventHandler {
public:
    virtual void onDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventHandler {
public:
    virtual void onScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void onSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void onDeselect(BaseEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventHandler {
public:
    virtual void onSubmit(BaseEventData& e) = 0;
};

} // namespace engine
