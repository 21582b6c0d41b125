#pragma once
// The level: finds its six parts among its children, wires their events while the play runs,
// and applies the rules to what the hook brings up (counts, level steps, time bonus, combos)
// and to the garbage that drops and sinks (pollution, the end at full pollution).
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Garbage_Hunt/BlurController.h"
#include "games/Garbage_Hunt/BoatBehaviour.h"
#include "games/Garbage_Hunt/FeedbackPanel.h"
#include "games/Garbage_Hunt/FishController.h"
#include "games/Garbage_Hunt/GarbageController.h"
#include "games/Garbage_Hunt/SoundController.h"

namespace Quorvel_GarbageHunt {

class LevelBehaviour : public engine::Component {
public:
    QV_CLONABLE(LevelBehaviour)
    engine::Ref<BoatBehaviour> _boat;
    engine::Ref<FishController> _fishController;
    engine::Ref<GarbageController> _garbageController;
    engine::Ref<BlurController> _blurController;
    engine::Ref<SoundController> _soundController;
    engine::Ref<FeedbackPanel> _feedbackPanel;
    int32_t _currentCaughtGarbageCount = 0;
    int32_t _currentSunkGarbageCount = 0;

    // False (the LevelException text logged) when a part is missing.
    bool Load();
    void StartLevel();
    void FinishLevel();
    void UpdateBlur();
    void onDestroy() override;

    void OnHookLaunched();
    void OnItemCaught(const ItemList& items);
    void OnItemsCollected(const ItemList& items);
    void OnGarbageSpawned();
    void OnGarbageSunk();

    bool comboRunning() const;
    bool fishPanelRunning() const;

private:
    engine::Routine ComboRoutine(int combo);
    engine::Routine FishPanelRoutine();
    void Unsubscribe();
    engine::RoutineId _comboRoutine = 0, _fishPanelRoutine = 0;
    engine::EventHandle _launched = 0, _caught = 0, _collected = 0, _spawned = 0, _sunk = 0;
    bool _subscribed = false;
};

} // namespace Quorvel_GarbageHunt
