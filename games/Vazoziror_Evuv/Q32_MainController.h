#pragma once
// Game Q32 "Vazoziror_Evuv": ships cross a sea seen from above, each carrying a three-symbol
// Morse code. The player keys a code on the Morse button to select that ship, steers it with
// the joystick and the boost button into the target on the sea's edge and keeps the ships
// from colliding. More ships come every 40 s; a play lasts 120 s and scores the points of the
// level reached. A first play runs a seven-step tutorial.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/tutorial/TutorialItemConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "games/Vazoziror_Evuv/Q32_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q32_Ship;
class Q32_MorseButton;
class Q32_BoostButton;

class Q32_MainController
    : public games::controller::ControllerGameManager<Q32::Q32_Constants, Q32::eQ32FxSoundStates,
                                                      Q32::eQ32EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Vazoziror_Evuv";
    static constexpr int32_t kTopLevel = 15;
    static constexpr int kMaxShips = 8;
    static constexpr int kTutorialHidingTime = 500;

    // An area of the sea (left, bottom, width, height); left and bottom edges inside.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };

    Q32_MainController();

    const Q32::Q32_Constants& Q32Constants = gameConstants;
    Q32::eQ32FxSoundStates& eQ32FxSoundState = lastFxSoundState;
    Q32::eQ32EnvironmentSoundStates& EQ32EnvironmentSoundState = lastEnvironmentSoundState;

    // --- Morse input ---
    std::string message;  // "0" a dot, "1" a dash; at most three
    float messageDelayTimer = 3, ResetDelayTimer = 3;
    float messageCompletedTextResetTimer = 2, ResetMessageCompletedTextResetTimer = 2;
    bool messageCompleted = false;
    engine::Ref<engine::Text> morseText;
    std::array<engine::Color, 3> textColors{engine::Color::white(), engine::Color::rgba8(90, 230, 110),
                                            engine::Color::rgba8(240, 80, 70)};
    std::array<std::string, kMaxShips> alphabet{};

    // --- Ships ---
    std::array<engine::Ref<Q32_Ship>, kMaxShips> Ships{};
    std::vector<int> currentlyActiveShipIDs;
    int currentlyActiveShips = 0;
    int NumberOfShips = 2;
    std::function<Q32_Ship*(engine::GameObject* parent)> shipInstance;  // the ship template
    engine::Ref<engine::GameObject> shipContainer;
    engine::Ref<Q32_Ship> currentlySelectedShip;
    engine::Ref<engine::Rigidbody> currentRigidbody;

    // --- Level and counters (the scene starts every counter at 0) ---
    int32_t& level = _level;
    int32_t successfulShipsTotal = 0, failedShipsTotal = 0;
    int32_t successfulShipsAtLevel = 0, failedShipsAtLevel = 0;
    std::vector<int32_t> numberOfFailsLimitList, levelNumberOfTasksList;
    float gameTime = 120;
    float time = 0;
    bool gameoverTriggered = false;
    bool countDownCompleted = false;

    // --- Tutorial ---
    int tutorialStepCount = 7;
    int tutorialStepID = -1;
    std::array<engine::Vec3, 7> indicatorPoses{};

    // --- The sea (the scene sets these) ---
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<Q32_BoostButton> boostButton;
    engine::Ref<Q32_MorseButton> morseButton;
    engine::Ref<engine::GameObject> mapObjects;  // the target
    std::array<engine::Ref<engine::GameObject>, 3> spawnWalls{};  // left, top, right edge markers
    engine::Ref<engine::GameObject> targetIndicatorObject;
    engine::Ref<engine::GameObject> targetIndicatorArrow;
    std::vector<engine::Ref<engine::ParticleSystem>> lightObjects;
    std::vector<engine::Ref<engine::ParticleSystem>> feedBackTexts;
    engine::Ref<engine::AudioSource> boostSoundSource;
    Area insideWallsRect{-30, -33, 60, 70};

    // --- Steering ---
    float horizontalSpeed = 4, verticalSpeed = 4, moveSpeed = 1;
    float notBoostedTopSpeed = 1, boostedTopSpeed = 3, minSpeed = 1, topSpeed = 1;
    float horizontalMove = 0, verticalMove = 0;
    bool isBoosting = false;

    void awake() override;
    void CustomStart() override;
    void update() override;
    void fixedUpdate() override;

    // --- Morse and selection ---
    void morseSignal(const std::string& incomingSignal);
    void getShipFromMorse();
    void controlSelection();
    void resetMessage();
    // The ship id a complete message names (base 2, first symbol highest).
    static int shipIdOf(const std::string& message);
    // The label's text of a message: ". " for each dot, "_ " for each dash.
    static std::string morseLabelOf(const std::string& message);

    // --- Ships ---
    void makeLevel();
    void makeShipEnterScene(Q32_Ship& ship);
    bool isInPlay(int id) const;
    void removeFromPlay(int id);
    // v within [min, max] in length; scaled to the nearer limit otherwise (zero when shorter
    // than 0.00001 and too short).
    static engine::Vec3 ClampMagnitude(engine::Vec3 v, float max, float min);
    // Where the view ray through a viewport point meets the sea (z = 0); none when it runs
    // parallel to the sea or away from it.
    std::optional<engine::Vec3> seaPointOfViewport(engine::Vec2 viewport) const;
    std::optional<engine::Vec3> seaPointOfScreen(engine::Vec2 screen) const;

    // --- Level, end, statistics ---
    void controlLevel();
    void handleLevelFail();
    void resetLevel();
    int32_t levelEntry(const std::vector<int32_t>& table) const;
    IQRealtimeDB::StatData statValues() const override;
    void RecordStats() { recordStatValues(); }

    // --- Sounds and effects ---
    void playFxBySoundState(Q32::eQ32FxSoundStates state, float volume = 1, float pitch = 1) {
        playFxState(state, volume, pitch);
    }
    void playEnvironmentSoundState(Q32::eQ32EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume) {
        playEnvironmentState(state, isDestroy, isLoop, volume);
    }
    void activateTargetLights();

    // --- Tutorial ---
    void createTutorialElement(int index, int seconds, const Tutorial::TutorialItemConfig* config, bool isIndicatorActive);
    engine::Routine tutorialNext(int tutorialStepID, int seconds, bool isIndicatorActive);
    // Step `from` (or any of `froms`) becomes `to`: the action is confirmed and the next
    // pop-up follows after 1 s. False when the tutorial is elsewhere.
    bool tutorialStep(std::initializer_list<int> froms, int to);
    // A ship reached the target: step 5 becomes 6 at once.
    void tutorialShipGuided();
    bool tutorialRuns() const;

private:
    void StartGame();
    engine::Routine controlTimer();
    void placeTarget();
    void updateTargetIndicator();
    void checkBoost(engine::Rigidbody& rb);
    int64_t tutorialGuidedFrame_ = 0;  // the frame step 6 began (step 7 comes in a later one)
};
