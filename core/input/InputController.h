#pragma once
// The shared pointer input of the level-behaviour games: one full-screen input area whose
// pointer-down, drag and pointer-up triggers call OnPressed, OnMoved and OnReleased. It turns
// them into three plain events for the game components that need raw dragging.
//
// One instance per game scene; the newest instance wins: when one wakes it destroys the
// older instance and becomes Instance. Moved is raised only for drag steps farther than
// _moveTreshold (screen pixels, 0.05 by default, set per scene) from the press position;
// the press position is not updated while dragging. Event data that is not pointer data is
// ignored by all three handlers.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel_InputController {

class InputController : public engine::Component {
public:
    static inline engine::Ref<InputController> Instance;

    float _moveTreshold = 0.05f;
    engine::Event<const engine::PointerEventData&> Pressed;
    engine::Event<const engine::PointerEventData&> Moved;
    engine::Event<const engine::PointerEventData&> Released;
    engine::Vec3 _previousPos{};  // the press position (x, y, 0)

    void awake() override;

    // Handlers of the input area's triggers.
    void OnPressed(const engine::BaseEventData* eventData);
    void OnMoved(const engine::BaseEventData* eventData);
    void OnReleased(const engine::BaseEventData* eventData);
    void OnPressed(const engine::BaseEventData& eventData) { OnPressed(&eventData); }
    void OnMoved(const engine::BaseEventData& eventData) { OnMoved(&eventData); }
    void OnReleased(const engine::BaseEventData& eventData) { OnReleased(&eventData); }
};

}  // namespace Quorvel_InputController
