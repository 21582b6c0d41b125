#pragma once
// The boat on the water: moves left and right while a direction button is held (the latest
// press wins), clamped to +-_maxDisplacement; the camera follows only beyond
// +-_maxCameraDisplacement. The shoot button lowers and releases the hook; a combo speeds
// boat and hook up. The hook's events are passed on.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "games/Garbage_Hunt/FishHook.h"
#include "games/Garbage_Hunt/Q51_InputController.h"

namespace Quorvel_GarbageHunt {

class BoatBehaviour : public engine::Component {
public:
    QV_CLONABLE(BoatBehaviour)
    static constexpr float HookLineOffset = 0.15f;

    engine::Event<> FishHookLaunched;
    engine::Event<const ItemList&> ItemCaught;
    engine::Event<const ItemList&> ItemCollected;

    engine::Ref<engine::Transform> _mainCamera;
    engine::Ref<engine::Transform> _boatModel;
    engine::Ref<FishHook> _fishHook;
    engine::Ref<engine::LineRenderer> _ropeRenderer;
    engine::Ref<Q51_InputController> _input;
    float _moveSpeed = 1;
    float _maxDisplacement = 2.85f;
    float _maxCameraDisplacement = 1.75f;
    bool Active = false;

    float ComboBonusMultiplier() const { return _comboBonusMultiplier; }
    FishHook* Hook() const { return _fishHook.get(); }

    void awake() override;
    void update() override;
    void onDestroy() override;
    void Initialize();
    void OnFinish();
    void EnableComboBonus(int combo);
    void DisableComboBonus() { _comboBonusMultiplier = 1; }

    void OnShootDown();
    void OnShootUp();
    void OnLeftDown();
    void OnLeftUp() { _leftButtonPressed = false; }
    void OnRightDown();
    void OnRightUp() { _rightButtonPressed = false; }

private:
    void Unsubscribe();
    bool _leftButtonPressed = false, _rightButtonPressed = false;
    engine::Vec3 _startPos{}, _cameraStartPos{};
    float _comboBonusMultiplier = 1;
    std::vector<std::pair<engine::Event<>*, engine::EventHandle>> _inputHandles;
    engine::EventHandle _launched = 0, _caught = 0, _collected = 0;
};

} // namespace Quorvel_GarbageHunt
