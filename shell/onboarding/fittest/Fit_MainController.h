#pragma once
// The fit test, the calibration game of the onboarding (scene "FitTestGame"): three levels of
// 10 s. Before each level a dialog shows one, two or three target shapes to remember while
// the shapes drift in slow motion; then shapes fall through the screen and the player taps
// those that match a target. Per level it records the correct taps, the wrong taps and the
// mean reaction time (-1 without taps), and 3 s after the last level hands the three tables
// to the onboarding, which unloads the scene.
//
// Falling shapes come from a pool of 25, reused in pool order; it grows only when every
// pooled shape is on screen.
#include <array>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Fit_ParallaxBgController;
class Fit_Shape;

class Fit_MainController : public engine::Component {
public:
    struct Fit_LevelConfig {
        float bgScrollSpeed = 1;
        float shapeScrollSpeed = 1;
        float spawnDelay = 100;
        int32_t numberOfShapesToRemember = 0;
    };

    static constexpr int kPoolSize = 25;
    static constexpr int kLevelCount = 3;
    static constexpr float kHandOverSeconds = 3;
    static constexpr float kDialogFillSeconds = 1, kDialogShowSeconds = 3, kDialogEndPause = 0.5f;
    static constexpr float kDialogShapeScale = 0.5f;

    int32_t level = 0;
    engine::Ref<Fit_ParallaxBgController> bgController;
    float scrollSpeed = 10;
    float spawnDelay = 0.3f;
    float lastSpawnTime = 0;
    float levelLength = 10;
    float afkThreshold = 5;
    engine::Ref<engine::GameObject> AFKPopupPanel;
    float lastActivityTime = 0;
    engine::Ref<Fit_Shape> fitShapePrefab;
    engine::Ref<engine::GameObject> shapeContainer;
    std::vector<engine::Ref<Fit_Shape>> objectPool;
    std::vector<engine::Ref<engine::Transform>> spawnPositions;
    engine::Ref<engine::Transform> endPointTransform;
    float endPointY = 0;
    std::vector<engine::SpritePtr> shapeSprites;
    engine::Ref<engine::GameObject> dialogContainer;
    engine::Ref<engine::Image> dialogBG;
    engine::Ref<engine::GameObject> dialogShapeContainer;
    engine::Ref<engine::Text> dialogText;
    std::vector<int32_t> selectedShapeIndexes;
    float gameTimer = 0;
    int32_t numberOfCorrectAnswers = 0, numberOfWrongAnswers = 0;
    float sumReactionTimes = 0;
    engine::Ref<engine::GameObject> gameCompletedDialog;
    bool isGameCompleted = false;
    std::map<int32_t, int32_t> levelCorrectAnswers, levelWrongAnswers;
    std::map<int32_t, float> levelAverageReactionTime;
    std::array<Fit_LevelConfig, kLevelCount> levelConfigs{{{7, 7, 0.4f, 1}, {11, 11, 0.3f, 2}, {15, 15, 0.2f, 3}}};
    Fit_LevelConfig slowMotionLevelConfig{1, 1, 100, 0};

    void start() override;
    void update() override;

    void ControlLevel(const Fit_LevelConfig& cfg);
    void SelectRandomShapesToRemember(int count);
    void ShowShapesToRemember();
    void SetLevel();
    engine::Routine CheckForAFK();
    Fit_Shape* GetObjectFromPool();
    void CheckAnswer(Fit_Shape* shape);
    float CalculateAverageReactionTime() const;
    void SaveCorrectAnswers(int32_t forLevel, int32_t count) { levelCorrectAnswers[forLevel] = count; }
    void SaveWrongAnswers(int32_t forLevel, int32_t count) { levelWrongAnswers[forLevel] = count; }
    void SaveAverageTime(int32_t forLevel, float secondsValue) { levelAverageReactionTime[forLevel] = secondsValue; }
    void AddReactionTimes(float t) { sumReactionTimes += t; }
    void GameOver();
    void NotifyOnboardingManager();

    // The dialog's sequence while it runs.
    engine::Tween dialogSequence;

private:
    void applySpeeds(float shapes, float spawn, float background);
    // The scene flow shows the top bar once the scene is on screen, after this start: it
    // goes again then.
    void hideTopBarAfterLoad();
    void setAfkPopUp(bool shown);
    Fit_Shape* makeShape(engine::GameObject* parent);
    void spawnShape();

    bool topBarHiddenAfterLoad_ = false;
};
