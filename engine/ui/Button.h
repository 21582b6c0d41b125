#pragma once
// A button: onClick is raised by a click (press and release on it without a drag in between)
// or a submit while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    QV_CLONABLE(Button)
    Event<> onClick;
    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;
    // Clicks the button from code (as a user would; nothing when not interactable).
    void press();
};

} // namespace engine
