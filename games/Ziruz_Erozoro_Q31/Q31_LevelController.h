#pragma once
// Game Q31's level flow: the level table, the waves of aliens (one a second), the level step
// after a fully served wave, and the play timer counting up to 120 s on the top bar.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Constants.h"

class Q31_Alien;
class Q31_MainController;
class Q31_UIController;

class Q31_LevelController : public engine::Component {
public:
    static constexpr int numberOfAlienTypes = 6;
    static constexpr int32_t kMaxLevel = 10;

    int32_t level = 1;
    int32_t numberOfAliensAtCurrentLevel = 0;
    int32_t numberOfAliensAlive = 0;
    int32_t numberOfCorrectOrders = 0;
    int32_t numberOfWrongOrders = 0;
    int32_t numberOfCorrectOrdersCurrentLevel = 0;
    int32_t score = 0;
    float currentOrderTimeLimit = 20;
    float randomTimeBetweenSpawns = 1;
    float gameTime = 120;
    float time = 0;

    std::array<float, 11> levelOrderLimits = Q31::kLevelOrderLimits;
    std::array<int32_t, 11> levelPoints = Q31::kLevelPoints;

    std::vector<engine::Vec2> StartingPositions;
    std::vector<engine::Vec2> BoothPositions;
    std::vector<engine::Vec2> OccupiedBoothPositions;
    std::vector<engine::Vec2> LeavePositions;
    int32_t boothOffSet = 0;
    std::vector<engine::Ref<Q31_Alien>> aliens;

    // Makes an alien from the template under a parent (the builder's factory).
    std::function<Q31_Alien*(engine::GameObject* parent)> AlienInstance;
    engine::Ref<Q31_MainController> mc;
    engine::Ref<Q31_UIController> ui;
    engine::Ref<engine::GameObject> alienParent;
    engine::Ref<engine::GameObject> alienFoodDialogParent;

    // The saved level brought into 1..10 (it comes from outside; the other version of the
    // game stores levels without bound).
    static int32_t clampLevel(int32_t saved);

    void StartGame();
    void SetLevel();
    void spawnAlien();
    void controlLevelFlow();
    void timesUp();
    bool started() const { return started_; }
    int wavesStarted() const { return waves_; }

private:
    engine::Routine spawnNextWave();
    engine::Routine startTimer();
    bool started_ = false;
    int waves_ = 0;
};
