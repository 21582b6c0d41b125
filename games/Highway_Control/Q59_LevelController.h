#pragma once
// Game Q59's rules: the level's vehicle types and billboard switch moments, the road and its
// ticket buttons, the judgement of tickets and gate passes, the counters and streaks, and the
// one-second clock that ends the play.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "games/Highway_Control/Q59_Enums.h"
#include "games/Highway_Control/Q59_LevelConfig.h"

class Q59_AnswerButton;
class Q59_GameManager;
class Q59_Lane;
class Q59_LaneController;
class Q59_TrafficController;

class Q59_LevelController : public engine::Component {
public:
    using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

    static constexpr float kPlayTime = 60;
    static constexpr float kSwitchMargin = 10;  // switch moments lie this far from either end
    static constexpr int kSwitchSpacing = 9;    // a candidate this close to a moment is drawn again (once)

    engine::Ref<Q59_TrafficController> trafficController;
    engine::Ref<Q59_LaneController> laneController;
    engine::Ref<Q59_GameManager> gameManager;
    // The level's types: one list shared with the lane and traffic controllers.
    std::shared_ptr<std::vector<VEHICLE_TYPE>> availableTypes = std::make_shared<std::vector<VEHICLE_TYPE>>();
    std::vector<engine::Ref<Q59_Lane>> lanes;
    Q59_LevelConfig currentLevel;
    std::vector<int32_t> timeToSwitch;  // remaining whole seconds at which the billboards switch
    float gameTime = kPlayTime;         // remaining seconds
    bool timerActive = true;
    engine::Ref<engine::Text> correctPassText;
    engine::Ref<engine::Text> wrongPassText;
    std::vector<engine::Ref<Q59_AnswerButton>> answerButtons;  // one per possible lane
    int32_t correctPassCount = 0;
    int32_t wrongPassCount = 0;
    int32_t currentStreak = 0;
    int32_t bestStreak = 0;

    void SetLevel(const Q59_LevelConfig& cfg);
    void StartLevel();
    engine::Routine GameTimeCounter();
    void CheckAnswer(Q59_AnswerButton* answerButton);
    void OnVehiclePass(bool isCorrectPass);
    void UpdateAnswerCounter();
    void CheckGateSwitch();
    void SetAvailableVehicleTypes();
    void SelectRandomMomentsToSwitch();
    void ControlButtons(const std::vector<engine::Ref<Q59_Lane>>& createdLanes);
    static VEHICLE_TYPE RandomType();
    // +1, -1 or 0 by the share of correct outcomes (above 70, below 50, else).
    int32_t CalculateLevel() const { return levelChangeFor(correctPassCount, wrongPassCount); }
    static int32_t levelChangeFor(int32_t correct, int32_t wrong);

private:
    void endPlay();
};
