/*
 * Runs the rules of one play. SetLevel prepares types, switch moments, lanes and buttons, and
 * StartLevel then hands the same types and lanes to the traffic, so it must come second.
 * GameTimeCounter lowers gameTime, switches the billboards at the drawn seconds and reports the
 * result at zero. Tickets and gate passes feed one pair of counters, from which the level change
 * is worked out.
 */
#include "games/Highway_Control/Q59_LevelController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/device/Haptics.h"
#include "games/Highway_Control/Q59_AnswerButton.h"
#include "games/Highway_Control/Q59_GameManager.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LaneController.h"
#include "games/Highway_Control/Q59_TrafficController.h"
#include "games/Highway_Control/Q59_Vehicle.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q59_Sound = Q59_Enums::eQ59FxSoundStates;

// The order matters: both setup steps read currentLevel, and CreateLanes draws gate types from the
// list filled just before it.
void Q59_LevelController::SetLevel(const Q59_LevelConfig& cfg) {
    currentLevel = cfg;
    SetAvailableVehicleTypes();
    SelectRandomMomentsToSwitch();
    if (Q59_LaneController* lc = laneController.get()) lanes = lc->CreateLanes(cfg, availableTypes);
    ControlButtons(lanes);
}

Q59_LevelController::VEHICLE_TYPE Q59_LevelController::RandomType() {
    return static_cast<VEHICLE_TYPE>(Random::range(0, Q59_Enums::kVehicleTypeCount));
}

void Q59_LevelController::SetAvailableVehicleTypes() {
    // Lanes + 1 distinct types; there are only four.
    const int wanted = std::clamp(currentLevel.numberOfLanes + 1, 0, Q59_Enums::kVehicleTypeCount);
    // The clamp keeps this loop finite: once four distinct types are in the list, the inner search
    // for a new one could never end. Two lanes ask for three types.
    while (static_cast<int>(availableTypes->size()) < wanted) {
        VEHICLE_TYPE t = RandomType();
        while (std::find(availableTypes->begin(), availableTypes->end(), t) != availableTypes->end()) t = RandomType();
        availableTypes->push_back(t);
    }
}

void Q59_LevelController::SelectRandomMomentsToSwitch() {
    // With 60 seconds on the clock the draw runs from 10 to 50, cast to whole seconds to match the
    // test in CheckGateSwitch.
    auto draw = [this] { return static_cast<int32_t>(Random::range(kSwitchMargin, gameTime - kSwitchMargin)); };
    for (int k = 0; static_cast<float>(k) < currentLevel.gateSwitchCount; ++k) {
        int32_t candidate = draw();
        for (int32_t moment : timeToSwitch)
            if (std::abs(candidate - moment) <= kSwitchSpacing) candidate = draw();
        timeToSwitch.push_back(candidate);
    }
}

void Q59_LevelController::ControlButtons(const std::vector<Ref<Q59_Lane>>& createdLanes) {
    const size_t n = std::min(createdLanes.size(), static_cast<size_t>(std::max(0, currentLevel.numberOfLanes)));
    for (size_t i = 0; i < n && i < answerButtons.size(); ++i)
        if (Q59_AnswerButton* b = answerButtons[i].get()) b->Assign(createdLanes[i].get());
}

void Q59_LevelController::StartLevel() {
    if (Q59_TrafficController* tc = trafficController.get()) tc->StartTraffic(currentLevel, availableTypes, lanes);
}

Routine Q59_LevelController::GameTimeCounter() {
    while (timerActive) {
        // Whole steps from 60 stay exact in a float, so the test against 0 is reliable. The first
        // step comes before any wait, so the first text is for 59.
        gameTime -= 1;
        CheckGateSwitch();
        if (Q59_GameManager* gm = gameManager.get()) gm->SetTimerText(games::scene::wholeSecondsText(gameTime));
        if (gameTime == 0) {
            timerActive = false;
            endPlay();
        }
        auto second = seconds(1);
        co_await second;
    }
}

void Q59_LevelController::CheckGateSwitch() {
    const auto now = static_cast<int32_t>(gameTime);
    // The clock passes each whole second once, so a moment fires once, and two equal moments make
    // a single switch.
    if (std::find(timeToSwitch.begin(), timeToSwitch.end(), now) == timeToSwitch.end()) return;
    if (Q59_LaneController* lc = laneController.get()) lc->SwitchGateTypes();
}

int32_t Q59_LevelController::levelChangeFor(int32_t correct, int32_t wrong) {
    const int32_t judged = correct + wrong;
    // Examples: 8 right of 10 is 80 and gives +1; 7 of 10 is 70 and 5 of 10 is 50, both giving 0;
    // 4 of 10 gives -1. With nothing judged the level stays.
    const float rate = judged > 0 ? static_cast<float>(correct) / static_cast<float>(judged) * 100.0f : 0.0f;
    if (judged > 0 && rate > 70) return 1;
    if (judged > 0 && rate < 50) return -1;
    return 0;
}

void Q59_LevelController::endPlay() {
    if (Q59_GameManager* gm = gameManager.get()) gm->EndGame(CalculateLevel(), correctPassCount, wrongPassCount, bestStreak);
}

void Q59_LevelController::CheckAnswer(Q59_AnswerButton* answerButton) {
    Q59_Lane* lane = answerButton ? answerButton->assignedLane.get() : nullptr;
    if (!lane) return;
    lane->Explode();
    Q59_Vehicle* vehicle = lane->collidingVehicle.get();
    // The flash and photo have already run, so a press on an empty lane still shows them but
    // scores nothing. A scanned vehicle is not judged twice.
    if (!vehicle || vehicle->tagScanned) return;
    Q59_GameManager* gm = gameManager.get();
    // A ticket is right when the vehicle does not belong in the lane: a truck under a car
    // billboard is correct, a car there is wrong.
    const bool isCorrect = vehicle->type != lane->acceptedType;
    if (!isCorrect) {
        ++wrongPassCount;
        bestStreak = std::max(bestStreak, currentStreak);
        currentStreak = 0;
        Haptics::failure();
        if (gm) gm->playFxBySoundState(Q59_Sound::WRONG, 0.8f, 1);
    } else {
        ++correctPassCount;
        ++currentStreak;
        Haptics::success();
        if (gm) gm->playFxBySoundState(Q59_Sound::CORRECT, 0.8f, 1);
    }
    vehicle->tagScanned = true;
    UpdateAnswerCounter();
    answerButton->ShowTicket(isCorrect);
    if (gm) gm->playFxBySoundState(Q59_Sound::TICKET, 0.2f, 1);
}

void Q59_LevelController::OnVehiclePass(bool isCorrectPass) {
    if (isCorrectPass) {
        ++correctPassCount;
        Haptics::success();
    } else {
        ++wrongPassCount;
        Haptics::failure();
    }
    UpdateAnswerCounter();
}

void Q59_LevelController::UpdateAnswerCounter() {
    if (Text* t = correctPassText.get()) t->setText(std::to_string(correctPassCount));
    if (Text* t = wrongPassText.get()) t->setText(std::to_string(wrongPassCount));
}
