#pragma once
// A held direction button of Q27: pressed, it sets its direction's flag on the current
// maze; released, it clears it. The four buttons name their handlers after their direction.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class Q27_GameController;
class Q27_MazeGenerator;

class Q27_DirectionButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<Q27_GameController> gc;

    void onPointerDown(engine::PointerEventData&) override { pressed(); }
    void onPointerUp(engine::PointerEventData&) override { released(); }

protected:
    explicit Q27_DirectionButton(bool Q27_MazeGenerator::*flag) : flag_(flag) {}
    void pressed() { set(true); }
    void released() { set(false); }

private:
    void set(bool held);
    bool Q27_MazeGenerator::*flag_;
};
