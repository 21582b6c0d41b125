#pragma once
// Game Q41 (no game id, opened from the developer launcher): two runners race along endless
// roads of coloured sections. As a runner nears a new section, the five colour buttons are
// shuffled and the button of its road takes that section's colour; the player drags a button
// onto the left or right half of the screen to paint that side's runner. Each frame the score
// grows by one for each runner wearing its button's colour and drops by one (not below 0) for
// each that does not. After 50 s the score is handed over and the game returns home. Play
// starts when the scene starts: the game runs no framework start-up and no count-down.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q41/Q41_Constants.h"

class Q41_ButtonScript;
class Q41_Player;

class Q41_MainController
    : public games::controller::ControllerGameManager<Game_Scripts::Q41::Q41_Constants, Game_Scripts::Q41::eQ41FxSoundStates,
                                                      Game_Scripts::Q41::eQ41EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q41";
    static constexpr int kRoads = 2;
    static constexpr float kRoadSpacing = 30;      // road r runs at x = r x 30
    static constexpr float kPathSeconds = 5;       // one road piece's run
    static constexpr float kPieceEndGap = 7;       // the next piece starts 7 past the last part
    static constexpr float kSectionWarning = 55;   // a section this near its runner reaches the buttons
    static constexpr float kPlayTime = 50;
    static constexpr size_t kPiecesOnScreen = 10;  // at this many pieces the oldest two go
    static constexpr float kRingSpinSeconds = 15;  // one turn of a ring
    static constexpr float kColorMatchEpsilon = 1e-10f;
    // The score label (the game loads no text table).
    static constexpr const char* kScoreLabel = "Score ";
    static inline const engine::Vec3 kCameraOffset{15, 50, -80};
    static inline const engine::Vec3 kParticleOffset{0, 2, -2};

    // Makes a copy of a template under the given parent.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    Q41_MainController();

    // --- Scene ---
    std::array<engine::Ref<Q41_Player>, kRoads> player;
    engine::Ref<engine::Camera> mainCam;
    std::vector<Template> pathSprites;  // road-piece templates by kind; children ordered along the road
    Template gateInstance;              // ring template: child 1 is the coloured ring
    engine::Ref<engine::GameObject> gatesContainer;
    engine::Ref<engine::GameObject> pathContainer;
    std::vector<engine::Color> colors;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Transform> environmentSpawnMin;
    engine::Ref<engine::Transform> environmentSpawnMax;
    std::vector<engine::Ref<engine::GameObject>> environmentObjects;
    std::array<engine::Ref<engine::ParticleSystem>, kRoads> playerParticleSystems;
    std::vector<engine::Ref<Q41_ButtonScript>> buttons;

    // --- Run time ---
    std::vector<std::vector<engine::Vec3>> pathVectors;
    std::vector<engine::Vec3> path1, path2, path3;
    float zOffsetThresholdForNewPath = 350;
    float playerSpeed = 25;  // not read
    int numberOfColorChanges = 2;
    std::array<std::vector<engine::Ref<engine::GameObject>>, kRoads> selectedPathSprites;
    std::array<std::deque<engine::Ref<engine::GameObject>>, kRoads> colorChangingPathSpots;
    std::vector<engine::Ref<engine::GameObject>> pathsOnScreen;
    std::vector<engine::Ref<engine::GameObject>> gates;
    std::array<bool, kRoads> tweenDone{true, true};  // not read
    std::array<std::deque<int>, kRoads> nextRoadTypeIndex;
    std::array<float, kRoads> currentZOffset{0, 0};
    std::vector<engine::Vec3> availableButtonPositions;
    std::vector<engine::Vec3> buttonPositions;
    int32_t Score = 0;
    float time = kPlayTime;
    bool dragging = false;
    std::array<engine::Color, kRoads> lastUsedColors{engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0)};

    void start() override;
    void update() override;

    void addPaths();
    void giveButtonsOffsets();
    void createRoadParts(int roadID);
    void colorRoadParts(int n, int roadID);
    void playerTween(int roadID);
    std::vector<engine::Vec3> getNextPathWithOffset(int roadID);
    void checkPathsCanRemoved();
    void controlButtonColorChanges(int roadID);
    void shuffleButtons();
    void checkColorsCorrect();
    void updateTime();
    void PlayFxBySoundState(Game_Scripts::Q41::eQ41FxSoundStates state, float volume = 1, float pitch = 1) {
        playFxState(state, volume, pitch);
    }
    void PlayEnvironmentSoundState(Game_Scripts::Q41::eQ41EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume) {
        playEnvironmentState(state, isDestroy, isLoop, volume);
    }

    // Whether two colours are the same (squared RGBA distance below 1e-10).
    static bool sameColor(engine::Color a, engine::Color b);
    // The part colour of a road part.
    static engine::Color partColor(const engine::GameObject* part);
    bool ended() const { return ended_; }

private:
    static void setPartColor(engine::GameObject* part, engine::Color c);
    bool ended_ = false;
    int32_t shownSecond_ = -1;
};
