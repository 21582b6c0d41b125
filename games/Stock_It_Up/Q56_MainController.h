#pragma once
// Stock_It_Up: grocery items queue up in the middle, bins stand on the left and the right;
// the player throws the front item to the side whose bins take its kind. Now and then one
// bin of each side changes sides, announced three throws ahead. Play lasts 60 s. The level
// (0 to 9) rises during play when more than 90 % of a block of 50 throws were right, and
// falls by one at the end when no block passed.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Stock_It_Up/Q56_Bin.h"
#include "games/Stock_It_Up/Q56_Constants.h"
#include "games/Stock_It_Up/Q56_LevelConfig.h"
#include "games/Stock_It_Up/Q56_Material.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q56_MainController
    : public games::controller::ControllerGameManager<Q56::Q56_Constants, Q56::eQ56FxSoundStates, Q56::eQ56EnvironmentSoundStates> {
public:
    // The pictures an item of one kind may show.
    class MaterialSpritePair {
    public:
        Q56::MATERIAL_TYPE type = Q56::MATERIAL_TYPE::DIARY;
        std::vector<engine::SpritePtr> sprites;
    };

    static constexpr const char* kGameId = "Stock_It_Up";
    static constexpr float kPlayTime = 60;
    static constexpr int kQueueLength = 15;
    static constexpr int kSwitchWarningThrows = 4;  // the warning shows while a switch is fewer throws away
    static constexpr float kMoveUpSeconds = 0.25f;
    static constexpr float kShrinkSeconds = 0.65f;
    static constexpr float kShrinkScale = 0.6f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kThrowVolume = 0.3f;
    static constexpr float kRingTurnSeconds = 10;
    static constexpr float kPassPercent = 90;

    Q56_MainController();

    const Q56::Q56_Constants& Q56Constants = gameConstants;
    int32_t& level = _level;
    Q56::eQ56FxSoundStates& eQ56PlayerSoundState = lastFxSoundState;

    games::controller::LevelTable<Q56_LevelConfig> levelCFG;

    // Bins.
    engine::Ref<engine::RectTransform> leftBinContainer;
    engine::Ref<engine::RectTransform> rightBinContainer;
    // Makes one bin under the side container given.
    std::function<Q56_Bin*(engine::GameObject*)> binInstance;
    std::vector<Q56::MATERIAL_TYPE> availableTypes;  // kinds without a bin yet
    std::vector<Q56::MATERIAL_TYPE> usedTypes;       // kinds with a bin, in the order taken
    std::vector<engine::SpritePtr> binSprites;       // by kind
    std::vector<engine::Ref<Q56_Bin>> leftSideBins;
    std::vector<engine::Ref<Q56_Bin>> rightSideBins;

    // Queue.
    std::vector<MaterialSpritePair> materialsPairs;
    // Makes one item under the queue container given.
    std::function<Q56_Material*(engine::GameObject*)> materialInstance;
    std::vector<engine::Ref<Q56_Material>> createdMaterials;  // front first
    engine::Ref<engine::RectTransform> queueContainer;
    std::vector<engine::Ref<Q56_Material>> objectPool;
    int objectPoolSize = 50;
    std::vector<engine::Vec3> queuePositions;
    engine::Ref<engine::RectTransform> targetCircleBG;

    // Throwing.
    engine::Ref<engine::RectTransform> leftThrowDestination;
    engine::Ref<engine::RectTransform> middleThrowDestination;
    engine::Ref<engine::RectTransform> rightThrowDestination;
    engine::Ref<engine::GameObject> leftBinSparkContainer;
    engine::Ref<engine::GameObject> rightBinSparkContainer;

    // Side switches.
    std::vector<int32_t> switchIndexes;  // sorted throw counts of the block at which bins change sides
    engine::Ref<engine::GameObject> switchWarningContainer;
    engine::Ref<engine::Text> switchWarningCounterText;

    // Counters.
    int32_t answeredCount = 0;  // throws in the current block
    int32_t currentNumberOfCorrectAnswers = 0;
    int32_t currentNumberOfWrongAnswers = 0;
    int32_t numberOfCorrectAnswers = 0;
    int32_t numberOfWrongAnswers = 0;
    int32_t streakCounter = 0;
    int32_t bestStreak = 0;

    // Streak display.
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::GameObject> streakContainer;
    engine::Ref<engine::GameObject> streakSparkContainer;

    float gameTime = kPlayTime;
    bool timerActive = false;

    void awake() override;
    void start() override;
    void update() override;
    void CustomStart() override;

    // The throw buttons' clicks.
    void OnLeftButtonClicked();
    void OnRightButtonClicked();

    void CreateSwitchIndexes();
    // After each throw: at the end of a block of numberOfQuestions throws, more than 90 % right
    // raises the level (within 0..9) with new switch points and bins; the block's counters
    // start again either way.
    void levelCheck();
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;
    void playFxBySoundState(Q56::eQ56FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }

    // Whether a bin of that side takes the kind.
    bool sideTakes(Q56::SIDE side, Q56::MATERIAL_TYPE type) const;
    // The front item; nullptr while the queue is empty.
    Q56_Material* frontMaterial() const;
    // Whether a block of 50 throws passed during this play.
    bool blockPassed() const { return blockPassed_; }
    // The streak label's font size for a streak.
    static int streakFontSize(int32_t streak);

private:
    void throwTo(Q56::SIDE side);
    void takeType(Q56::SIDE side);
    void addBin(Q56::SIDE side, Q56::MATERIAL_TYPE type);
    void addBinBySideRule();
    void CreateQueuePositions();
    void CreatePool();
    void AddMaterialToQueue();
    Q56_Material* parkedMaterial();
    void throwMaterial(Q56_Material* m, Q56::SIDE side);
    void updateStreakDisplay();
    void switchCheck();
    void switchSides();
    void endGame();
    std::vector<engine::Ref<Q56_Bin>>& binsOf(Q56::SIDE side) { return side == Q56::SIDE::LEFT ? leftSideBins : rightSideBins; }
    const std::vector<engine::Ref<Q56_Bin>>& binsOf(Q56::SIDE side) const {
        return side == Q56::SIDE::LEFT ? leftSideBins : rightSideBins;
    }

    bool blockPassed_ = false;
    std::string shownTime_;
};
