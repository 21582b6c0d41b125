#pragma once
// An on-screen joystick: dragging inside its round area moves the handle and gives a
// horizontal and a vertical axis in -1..1 (a dead zone below which they read 0); it recentres
// on release. The arrow keys and WASD drive it too.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Joystick : public UIBehaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Joystick() = default;
    Joystick(const Joystick& o) : IEventHandler(o), UIBehaviour(o), handle(o.handle), handleRange(o.handleRange), deadZone(o.deadZone), keyboard(o.keyboard) {}
    QV_CLONABLE(Joystick)

    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;
    bool keyboard = true;

    float horizontal() const;
    float vertical() const;
    Vec2 direction() const { return {horizontal(), vertical()}; }
    bool isHeld() const { return held_; }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void update() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override { remapRef(handle, remap); }

private:
    void fromPointer(const PointerEventData& e);
    Vec2 input_{}, keys_{};
    bool held_ = false;
};

} // namespace engine
