#pragma once
// Game Q1, the controller version of "Rurudi_Zurezudazo": ships sail into a harbour of three
// berths; a docked ship shows one need (repair 6, battery 7 or oil 8). The player taps the
// ship, presses the button of its need, waits while the service runs and taps the ship again
// to send it off before its departure time runs out. Decoy boats cross the harbour, and a
// colour set of buttons (red, yellow, blue and a mix button) stands in for the service set
// until the switch button swaps them. Every `levels` resolved ships the level steps up when
// at least 60 % of them were sent off, else down. A play lasts 60 s; it ends without an
// effect and hands over levelScores at the level reached.
//
// The controller owns the berths, the spawning of ships and decoys, the buttons and the
// answers, the level rule, the play timer, the end and the statistics; the ships
// (Q1_Mover) run their own life and report back.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q1_Button;
class Q1_DummyMover;
class Q1_MixButton;
class Q1_Mover;

class Q1_PathController
    : public games::controller::ControllerGameManager<Q1::Q1_Constants, Q1::eQ1FxSoundStates, Q1::eQ1EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Rurudi_Zurezudazo";
    static constexpr const char* kAddress = "Q1";  // the developer launcher's address
    static constexpr const char* kObjectName = "PathController";
    static constexpr int32_t kMaxLevel = 10;

    // Button ids (each button component's button_ID); 3 to 5 are the mixed colours.
    static constexpr int kRed = 0, kYellow = 1, kBlue = 2, kOrange = 3, kPurple = 4, kGreen = 5;
    static constexpr int kRepair = 6, kBattery = 7, kOil = 8, kMix = 9, kSwitch = 10;
    // Seconds the two picked colours show on the mix button before the mixed one does.
    static constexpr float kMixShowSeconds = 0.4f;

    // Makes a copy of a template under the given parent.
    template <class T>
    using Template = std::function<T*(engine::GameObject* parent)>;

    Q1_PathController();

    // --- Harbour -----------------------------------------------------------------------
    std::vector<engine::Vec3> DestionationsList;       // the berths, in the order of the docks
    std::vector<engine::Vec3> RotatedDestionations;    // berths where ships lie turned
    std::vector<engine::Vec3> AvaibleDestionationsList;  // free berths
    std::vector<engine::Vec3> StartingPositionsList{{-9, 18, 0}, {-2, -15, 0}, {12, 14, 0}, {-9, -19, 0}};
    std::vector<engine::Vec3> EndingPositionsList{{-8, 22, 0}, {12, 8, 0}};
    engine::Ref<engine::Transform> dest0, dest1, dest2;  // the docks
    std::vector<engine::Ref<engine::Transform>> cranes;  // one per berth, same order

    // --- Ships -------------------------------------------------------------------------
    std::vector<engine::Ref<Q1_Mover>> Movers;  // the ships of this play not yet counted out
    int32_t currentNumberOfMovers = 0;          // ships on screen
    int32_t minNumberOfMovers = 3;
    int32_t maxNumberOfMovers = 5;
    float spawnCooldownAmount = 2;
    float cooldownTimer = 2;
    bool readyToSpawn = true;
    engine::Ref<Q1_Mover> currentlySelectedMover;
    int32_t correctAnswer = -1;  // the need of the selected ship, -1 when none

    // --- Decoys ------------------------------------------------------------------------
    int32_t maxNumberOfDummies = 3;
    int32_t currentNumberOfDummyMovers = 0;
    float spawnTimerForDummies = 8;
    float minSecondsBetweenDummies = 5;
    double lastDummySpawn = 0;  // game time of the last decoy
    std::vector<std::vector<engine::Vec3>> dummyPaths{
        {{10, -18, 0}, {-4, -6, 0}, {-10, -10, 0}},
        {{-12, -7, 0}, {-2, -7, 0}, {9, 10, 0}},
        {{-10, 13, 0}, {2.5f, 2, 0}, {-10, -13, 0}},
    };

    // --- Buttons -----------------------------------------------------------------------
    // Entries 0, 1, 2 and 6 form the colour set (red, yellow, blue, mix), 3, 4 and 5 the
    // service set (repair, battery, oil).
    std::vector<engine::Ref<Q1_Button>> buttons;
    engine::Ref<Q1_MixButton> mixButton;
    std::vector<engine::Color> mixButtonColors;  // colour per button id
    bool colorButtonsVisible = false;            // which set shows
    bool colorMixingActive = false;
    int32_t mixColor1 = -1, mixColor2 = -1;
    int32_t selectedButtonID = -1;

    // --- Level and timing --------------------------------------------------------------
    int32_t& level = _level;
    // Indexed by level (entry 0 unused): ships per evaluation, departure and task times (s).
    std::vector<int32_t> levels{0, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10};
    std::vector<float> levelDepartureTimers{0, 6, 5, 5, 4, 4, 4, 4, 3, 3, 3};
    std::vector<float> levelTimeLeftCounter{0, 10, 9, 8, 7, 7, 6, 5, 5, 5, 4};
    float gameTime = 60;
    float time = 0;  // elapsed play time
    bool countDownCompleted = false;
    bool gameOverTriggered = false;

    // Counters since the last level evaluation.
    int32_t answeredTasks = 0;
    int32_t numberOfSuccessfulTasks = 0;
    int32_t numberOfFailedTasks = 0;

    // Statistics.
    int32_t numberOfSuccessfulShipsTotal = 0;
    int32_t numberOfFailedShipsTotal = 0;
    int32_t numberOfHalfFailedShipsTotal = 0;
    int32_t numberOfTimedOutShips = 0;

    // --- Scene -------------------------------------------------------------------------
    const Q1::Q1_Constants& Q1Constants = gameConstants;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> timeText;  // the elapsed seconds on the game's canvas
    Template<Q1_Mover> moverTemplate;
    Template<Q1_DummyMover> dummyTemplate;
    Template<engine::TrailRenderer> trailTemplate;
    engine::Ref<engine::GameObject> parent;  // parent of the created objects
    engine::Ref<engine::Transform> water;    // the moving water strip
    // The water strip's local x steps, one second each, linear, again and again.
    std::vector<float> waterSteps{7, 0, -7, 0};

    void awake() override;
    void update() override;
    void CustomStart() override;

    void StartGame();

    // Called by every button on a press.
    void setButtonID(int32_t button_ID);
    // Called by a ship that is tapped while it can be selected.
    void moverClicked(Q1_Mover* selectedMover);
    // Called by a ship that gives its berth back.
    void manuallyAddDestination(engine::Vec3 dest);
    // Called by a ship that is resolved (sent off, or failed).
    void controlLevel();
    // Shows the colour set (true) or the service set (false).
    void showButtonSet(bool colorSet);

    void playFxBySoundState(Q1::eQ1FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    void playEnvironmentSoundState(Q1::eQ1EnvironmentSoundStates soundState, bool isDestroy, bool isLoop, float volume,
                                   float /*pitch*/ = 1) {
        playEnvironmentState(soundState, isDestroy, isLoop, volume);
    }
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;

    // The mixed colour of two picked colours: 3 for red and yellow, 4 for red and blue, 5 for
    // yellow and blue, -1 for any other pair (the same colour twice included).
    static int32_t mixedColor(int32_t a, int32_t b);
    // Whether a share of successes raises the level: at least 60 % of the resolved ships,
    // in whole numbers (3 of 5 raises).
    static bool raisesLevel(int32_t successes, int32_t failures);

    // Table reads by level; a level outside a table reads its nearest entry (logged).
    int32_t shipsPerEvaluation(int32_t atLevel) const;
    float departureTime(int32_t atLevel) const;
    float taskTime(int32_t atLevel) const;

    // The ships on screen now (live and not counted out).
    std::vector<Q1_Mover*> liveMovers() const;

private:
    void spawnMovers();
    void spawnMover();
    void countOutFinishedMovers();
    void startDummyTimers();
    void startDummyTimer();
    void spawnDummy();
    void updatePlayTimer();
    void checkAnswer();
    void endOfPlay();

    int32_t shownSecond_ = -1;
};
