#pragma once
// Game Q3 "Ru_Dozu_Ro_Dadov", short-term visual memory: shapes pass across the screen one
// after another; then as many cards arrive, each showing a shape, and the player swipes every
// card right when its shape passed by or left when it is new, within 7 s. A play has two
// rounds; a round without a wrong answer raises the level, a wrong answer or the time running
// out lowers it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_Constants.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_Level.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q3_Shape;
class Q3_ShapeCard;
class Q3_UIManager;

class Q3_GameManager
    : public games::controller::ControllerGameManager<Q3::Q3_Constants, Q3::eQ3FxSoundStates, Q3::eQ3EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Ru_Dozu_Ro_Dadov";
    static constexpr float kRoundTime = 7;
    static constexpr int kRounds = 2;

    Q3_GameManager();

    const Q3::Q3_Constants& Q3Constants = gameConstants;
    games::controller::LevelTable<Q3_Scripts::Q3_Level> levels;

    // Round state, copied from the level record when a round is prepared.
    int32_t _shapeCount = 0;
    int32_t _wrongShapeCount = 0;  // counted down while the cards are dealt
    engine::Vec2 _shapeCardSize{};
    float _shapeCardYDistance = 0;
    engine::Vec3 _shapeCardStartPos{};
    engine::Vec3 _shapeCardMidPos{};  // its y is lowered card by card
    float _moveSpeed = 0;

    float _levelTime = kRoundTime;
    bool _levelTimerStatue = false;  // the round timer runs and the cards take input
    bool _isLevelEnd = true;         // between rounds
    int32_t _timesPlayed = 0;        // rounds started
    int32_t _wrongsCount = 0;        // wrong answers this round

    // Indexes into shapes.
    std::vector<int32_t> tempAppearedIds;  // shown this round, not yet dealt
    std::vector<int32_t> appearedIds;      // shown, on cards
    std::vector<int32_t> nonAppearedIds;   // new, on cards
    std::vector<int32_t> idsOnScreen;      // of the cards still to be answered

    std::vector<engine::Ref<Q3_ShapeCard>> cardsToBeShown;          // this round's cards in deal order
    std::vector<engine::Ref<Q3_ShapeCard>> instantiatedShapeCards;  // cards alive
    std::vector<engine::Ref<engine::GameObject>> instantiatedResultObjects;  // answer markers alive

    // Scene references and templates (each template makes one object under its parent).
    std::vector<engine::SpritePtr> shapes;
    std::array<engine::Vec3, 3> shapePositions{};  // start, middle and end of a shape's path
    std::function<Q3_Shape*(engine::GameObject* parent)> shapeTemplate;
    engine::Ref<engine::GameObject> shapeParent;
    std::function<Q3_ShapeCard*(engine::GameObject* parent)> cardTemplate;
    engine::Ref<engine::GameObject> cardParent;
    std::array<std::function<engine::GameObject*(engine::GameObject* parent)>, 2> resultObjects;  // 0 correct, 1 wrong
    engine::Ref<engine::GameObject> resultParent;
    std::function<engine::GameObject*(engine::GameObject* parent)> popEffect;
    engine::Ref<engine::GameObject> popsParent;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Q3_UIManager> uiManager;

    // Statistics.
    int32_t numberOfCorrectAnswers = 0;
    int32_t numberOfIncorrectAnswers = 0;
    int32_t bestStreakCorrectAnswers = 0;
    int32_t currentStreakCorrectAnswers = 0;
    int32_t numberOfCorrectAnswersToThreeOptions = 0;
    int32_t numberOfCorrectAnswersToFourOptions = 0;
    int32_t numberOfCorrectAnswersToFiveOptions = 0;
    int32_t numberOfCorrectAnswersToSixOptions = 0;
    int32_t numberOfCorrectAnswersToSevenOptions = 0;

    void awake() override;
    void start() override;
    void update() override;
    void CustomStart() override;

    void GenerateLevels();
    void StartLevel();
    void SetShapeCard(Q3_ShapeCard* shapeCard);
    void IncDecScore(bool isIncreased);
    void CheckResult();
    void LevelUp(bool isUp);
    void ChangeLevelByAction(eGameLevelChangeStatus levelChangeStatus) { stepLevel(levelChangeStatus); }
    void PlayFxBySoundState(Q3::eQ3FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    void RecordStats() { recordStatValues(); }
    void SetStartLevel(int32_t lastLevel) { _level = lastLevel; }
    IQRealtimeDB::StatData statValues() const override;

    // An answer marker (0 correct, 1 wrong) at a position, kept until the next round.
    void addResultObject(int index, engine::Vec3 position);
    // The pop burst of an answered card at a position.
    void addPopEffect(engine::Vec3 position);

private:
    engine::Routine roundRoutine();
    void DealCards();
    void removeLeftovers();
    void gameOver();
    // A random index of shapes that is in none of the lists; -1 when every index is taken.
    int32_t drawShapeIndex(std::initializer_list<const std::vector<int32_t>*> taken) const;
    int32_t* optionsCounter(int32_t shapeCount);

    engine::Tween deal_;
};
