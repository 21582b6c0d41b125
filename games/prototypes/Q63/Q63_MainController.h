#pragma once
// Game Q63 (no game id, opened from the developer launcher): a flock of birds in a square
// grid crosses the screen from one edge to the opposite one, and one bird of it may head
// another way. The player swipes the way that bird heads. A right answer scores 100 times
// the run of right answers and grows the next flock by one bird (from 16 birds on, it speeds
// the flock up instead); a wrong answer adds nothing and ends the run. After the game's own
// 3 s count-down play lasts 60 s; then the game leaves through GameOver without a result
// (it runs no framework start-up, so it returns to the home view).
//
// Headings are records of four numbers (x, y, z, w) whose z is the heading in degrees
// (0 right, 90 up, 180 left, -90 down); two headings match when all four numbers are equal.
// A swipe before the first flock is ignored.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q63/Q63_Constants.h"

class Q63_Bird;

class Q63_MainController
    : public games::controller::ControllerGameManager<Q63::Q63_Constants, Q63::eQ63FxSoundStates, Q63::eQ63EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q63";
    static constexpr const char* kCountDownSound = "Q63_CountDownSound";
    static constexpr const char* kCountDownEndedSound = "Q63_CountDownEndedSound";
    static constexpr const char* kCorrectSound = "Q63_CorrectAnswer";
    static constexpr const char* kWrongSound = "Q63_WrongAnswer";
    static constexpr int32_t kGrowthLastLevel = 13;  // correct flocks up to this level add a bird
    static constexpr int32_t kTogetherFadeLevel = 7;  // from this level the birds fade together
    static constexpr float kOneByOneFade = 0.2f, kTogetherFade = 0.3f;
    static constexpr float kPointTolerance = 1e-5f;  // two points within this are the same

    using Heading = std::array<float, 4>;
    // A copy of the bird template at a position, under the scene's flock.
    using Template = std::function<Q63_Bird*(engine::Vec3 position)>;

    struct SpawnPoint {
        engine::Vec2 spawn;
        engine::Vec2 destination;
        float heading = 0;
    };

    Q63_MainController();

    // --- Play state ---
    int32_t level = 1;
    int32_t numberOfIncorrectTriesAtALevel = 0;
    int32_t numberOfBirds = 3;
    int32_t activeBirdCount = 0;
    float flockSpeed = 4;
    float flockSpeedCoef = 1;
    float birdXOffset = 0.6f, birdYOffset = 0.6f;
    int32_t correctAnswerValue = 100;
    float gameTime = 60;
    float countDownTime = 3;
    float strikeTimer = 0, strikeTimerReset = 5;
    float offScreenOffset = 0;
    Heading flockRotation{0, 0, 0, 1};
    Heading newRotationForSingleBird{0, 0, 0, 1};
    static constexpr Heading QRight{0, 0, 0, 1}, QLeft{0, 0, 180, 1}, QUp{0, 0, 90, 1}, QDown{0, 0, -90, 1};
    engine::Vec2 destination{};
    engine::Vec2 initialPos{};
    bool levelAlreadyAnswered = false;
    bool answerCorrect = false;
    bool isStrike = false;
    int32_t currentScore = 0;
    int32_t correctAnswerStrike = 0;

    // --- Scene ---
    Template birdInstance;
    std::vector<engine::Ref<Q63_Bird>> activeBirds;
    engine::Ref<engine::GameObject> correctAnswerIcon, incorrectAnswerIcon;
    engine::Ref<engine::Text> correctAnswerStrikeText;
    engine::Ref<engine::Text> scoreText, timeText, countDownText;
    engine::Ref<engine::GameObject> countDownContainer;

    void start() override;
    void update() override;

    // The spawn point, destination and heading of a flock flying in a direction (0..3).
    SpawnPoint selectSpawnPoint(int direction);
    void spawnFlock(int32_t count);
    void controlLevel();
    // The answer of the release at a screen point for the flock's press at initialPos.
    void calculateGesture(engine::Vec2 releasePosition);
    void correctAnswer();
    void wrongAnswer();
    void calculateScore();

    // The heading a swipe from a press to a release gives: QLeft, QRight, QDown or QUp, or
    // nothing for a release without movement.
    static const Heading* swipeHeading(engine::Vec2 press, engine::Vec2 release);
    static Heading headingOf(int drawn);  // 0 right, 1 down, 2 left, 3 up

    // Whether the play has started (the count-down is over) and whether it has ended.
    bool playing() const { return playing_; }
    bool ended() const { return ended_; }
    int32_t flocksSpawned() const { return flocksSpawned_; }

    void PlayFxBySoundState(Q63::eQ63FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }
    void PlayEnvironmentSoundState(Q63::eQ63EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume) {
        playEnvironmentState(state, isDestroy, isLoop, volume);
    }

private:
    engine::Routine countDown();
    engine::Routine strikeCountDown();
    void gameTimer();
    void moveFlock();
    void showIcon(engine::GameObject* icon);
    void fadeBirds();

    bool playing_ = false;
    bool ended_ = false;
    bool pressed_ = false;
    int32_t flocksSpawned_ = 0;
    engine::RoutineId strikeRoutine_ = 0;
};
