#pragma once
// The view shown after every play: one of three case panels (first try, nice try, new
// record), the previous best and this play's score, the headline statistic's best and this
// play's value, and the percentile of the score among all users as a bar that fills over
// 3 s. Its buttons return home, restart the same game, or continue the running workout.
// It is filled when the result is submitted (the shell shows it once the game scene is gone).
#include <memory>
#include <string>
#include <vector>

#include "core/framework/BaseController.h"
#include "core/framework/QScoreManager.h"
#include "core/models/GameScoreViewModel.h"
#include "core/models/eGameOverCase.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameOverController : public BaseController {
public:
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    Refs<engine::GameObject> GameOverSubCasesParent;  // indexed by eGameOverCase
    Refs<engine::Button> GameOverReturnHomeButtons;
    Refs<engine::Button> GameOverRestartButtons;
    Refs<engine::Button> GameOverContinueWorkoutButtons;
    Refs<engine::Button> GameOverCheckOutLabButtons;
    std::shared_ptr<GameScoreViewModel> gameScoreViewModel = std::make_shared<GameScoreViewModel>();
    Refs<engine::Text> tmBestScores;
    Refs<engine::Text> tmCurrentScores;
    Refs<engine::Text> tmBestStatValues;
    Refs<engine::Text> tmBestStatDescriptions;
    Refs<engine::Text> tmCurrentStats;
    Refs<engine::Text> tmGameOverMessages;
    // Each marker has a text label and a rectangle anchored along its bar.
    Refs<engine::GameObject> percentileMarkers;
    Refs<engine::Image> percentileImageFill;
    engine::Event<std::string> ReloadCurrentGame;
    engine::Event<> returnHomeScreen;
    engine::Event<int> returnWorkoutInfoView;

    static constexpr float kPercentileSeconds = 3.0f;
    static constexpr float kBlinkMax = 1.0f, kBlinkMin = 0.7f, kBlinkSeconds = 1.0f;

    void start() override;

    void InitGameOverScene(std::shared_ptr<GameScoreViewModel> scoreViewModel, int32_t highestScore,
                           QScoreManager::BestStat bestStat, double percentile, eGameOverCase gameOverCase,
                           std::string message);
    void loadScoreModel(std::shared_ptr<GameScoreViewModel> scoreViewModel);

    void onRestart();
    void onReturnHome();
    void onContinueWorkout();

private:
    void resetPercentile();
    void playPercentile(double percentile);
};
