#pragma once
// The manager of "Ziruz_Erozoro". It takes Instance whenever it wakes and runs the game's
// own video intro: the video, 0.1 s later the theme and the intro sound, the skip button
// 1 s after that (only when a video has once been watched to its end,
// "ZiruzErozoro_VideoWatched"), and at the clip's end the preference set and the end of the
// intro. The end of the intro (or the skip button) wipes the screen transition over the
// intro, hides it 1.6 s later and loads the round; the round's customers come 1.5 s after
// the transition has wiped away again. From the load on, the shell's top-bar timer shows the
// round's ordering time.
//
// The result: 66 points per satisfied customer within 0..1000, the level as the round left
// it (it has no bounds), the satisfied and upset customers as statistics (the first the
// headline one); then the transition wipes over the booth, the end panel shows 1.5 s later
// and the game is over 0.5 s after that.
#include <cstdint>
#include <memory>
#include <string>

#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "games/Ziruz_Erozoro/AudioController.h"
#include "games/Ziruz_Erozoro/PrefabData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_ZiruzErozoro {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Ziruz_Erozoro";
    static constexpr const char* kVideoWatchedKey = "ZiruzErozoro_VideoWatched";
    static constexpr float kPointsPerSatisfiedCustomer = 66;
    static constexpr double kVideoLead = 0.1;
    static constexpr double kSkipButtonAfter = 1;
    static constexpr double kTransitionOutSeconds = 1.6;
    static constexpr double kLoadSeconds = 1.5;
    static constexpr double kEndPanelAfter = 1.5;
    static constexpr double kGameOverAfter = 0.5;
    static constexpr const char* kTimeTextKey = "time";
    static constexpr const char* kTimeText = "Time: {0}";

    engine::Ref<engine::Camera> _mainCamera;
    std::shared_ptr<Quorvel_ZiruzErozoro::PrefabData> _prefabData;
    bool _videoWatched = false;
    bool _started = false;

    GameManager();

    // The data of the live manager, or none.
    static Quorvel_ZiruzErozoro::PrefabData* PrefabData() { return live(&GameManager::_prefabData); }
    engine::Camera* MainCamera() const { return _mainCamera.get(); }

    void awake() override;
    void update() override;

    void PlayIntro() override;
    void SkipButton();
    void LoadLevel() override;
    void End(int customerSatisfied, int customerUpset);
    void RecordStats(int customerSatisfied, int customerUpset);
    // One level up on success, one down otherwise (the round steps the level itself).
    void Finish(bool success);

    // "Time: N" from the game's text table ("time"), or the built-in text.
    std::string TimeText(int64_t seconds) const;

    static IQRealtimeDB::StatData StatValues(int customerSatisfied, int customerUpset);

protected:
    engine::Routine GameOverRoutine() override;

private:
    engine::Routine VideoRoutine();
    engine::Routine VideoEndRoutine();
    engine::Routine LoadRoutine();
    engine::Routine EndRoutine();
    LevelBehaviour* level() const;
    UIController* ui() const;
    AudioController* audio() const;

    bool _videoEnding = false;
    int64_t _topBarSeconds = -1;
};

} // namespace Quorvel_ZiruzErozoro
