#pragma once
// The manager of "A_Way_To_Home": five trials a play. Each trial's level slides in, shows
// its obstacles, then lets the player draw the fox's way home; a success adds 10 x the
// level to the score and raises the level, a failure lowers it. After the last trial the
// score, the level (which may be 0 or 21: the next play's load clamps it) and four
// statistics go to the framework, the trial count being the headline statistic.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "games/A_Way_To_Home/AudioController.h"
#include "games/A_Way_To_Home/LevelBehaviour.h"
#include "games/A_Way_To_Home/LevelData.h"
#include "games/A_Way_To_Home/TemplateData.h"
#include "games/A_Way_To_Home/UIController.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_awaytohome {

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "A_Way_To_Home";
    static constexpr int32_t kMinLevel = 1;
    static constexpr int32_t kMaxLevel = 20;
    static constexpr float kSlideDistance = 15;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kNextTrialDelay = 1;

    int32_t _maxTries = 5;
    bool _lastLevelSuccess = true;
    int32_t _winCount = 0;
    int32_t _loseCount = 0;

    std::shared_ptr<TemplateData> _templates;
    std::shared_ptr<LevelData> _levelData;
    engine::Ref<engine::Camera> _mainCamera;
    // Where the levels are made.
    engine::Ref<engine::GameObject> _levelParent;

    GameManager();

    static TemplateData* Templates() { return live(&GameManager::_templates); }
    static engine::Camera* MainCamera() { return live(&GameManager::_mainCamera); }

    int32_t Score() const { return _score; }
    void setScore(int32_t score);
    int32_t TrialCount() const { return _trialCount; }
    void setTrialCount(int32_t count);

    LevelBehaviour* currentLevel() const;
    UIController* ui() const;

    void ResetData();
    void Load();
    void FinishLevel(bool success, bool isWater);
    void EndGame();

protected:
    // After the count-down: the first trial (the game has no intro).
    void PlayIntro() override;

private:
    engine::Routine LoadRoutine();

    int32_t _score = 0;
    int32_t _trialCount = 0;
    engine::Tween _slideIn;
};

} // namespace Quorvel_awaytohome
