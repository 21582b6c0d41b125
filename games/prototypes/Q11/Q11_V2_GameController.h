#pragma once
// Game Q11 (no game id, opened from the developer launcher): a grid of white tiles is shown,
// some flash blue, and the player taps exactly those. Finding them all raises the level and
// the score (0..100); a wrong tap costs the grid, a heart and a level. The fourth lost grid,
// or the end of the 180 s timer, hands over the score and the game returns home.
//
// The controller runs no framework start-up: no count-down, no saved level, no statistics;
// play starts when the scene starts. It uses and moves the shell's main camera (the scene
// manager puts it back when the scene unloads) and makes it its canvas's camera. The grid's
// tiles come from the scene's pool (Q11_V2_ObjectPool).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q11/Q11_Constants.h"

class Q11_Hearts;
class Q11_V2_Tile;

class Q11_V2_GameController
    : public games::controller::ControllerGameManager<Q11::Q11_Constants, Q11::eQ11FxSoundStates, Q11::eQ11EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q11";
    static constexpr const char* kTag = "GameController";
    // The effects, played by key through the audio manager.
    static constexpr const char* kTapSound = "Q11_CardFlipSound";
    static constexpr const char* kSolvedSound = "Q11_LevelCompleteSound";
    static constexpr const char* kErrorSound = "Q11_WrongAnswerSound";
    static constexpr const char* kWrongGridSound = "Q11_WrongAnswerSound";
    static constexpr float kSolvedDelay = 0.3f;  // from the last found tile to the solved step
    static constexpr float kWrongDelay = 0.5f;   // from a wrong tap to the lost life
    static constexpr int32_t kMaxScore = 100;
    static constexpr int32_t kMaxFlashing = 8;

    enum class GameState { ComputerTurn = 0, PlayerTurn = 1 };

    Q11_V2_GameController();

    int32_t level = 1;
    int32_t life = 4;            // lives of the play
    int32_t lives = 1;           // taps that may go wrong in the current grid
    int32_t trueCounter = 0;     // right taps in the current grid
    int32_t desiredBlueTile = 2;  // tiles that flash
    int32_t score = 0;

    int32_t rows = 0, cols = 0;
    float tileSize = 1;
    std::vector<engine::Ref<Q11_V2_Tile>> currentTilesList;  // tiles of the grid that do not flash
    std::vector<engine::Ref<Q11_V2_Tile>> patternTilesList;  // flashing tiles not yet found

    GameState gameState = GameState::ComputerTurn;
    float showTime = 1.5f;  // seconds the pattern stays blue
    float timer = 3;        // a mark shows while it is above 2
    bool flagControllerTrue = false, flagControllerFalse = false;
    engine::Ref<engine::GameObject> tick, wrong;  // the marks
    engine::Ref<engine::Text> rowXcolText;
    engine::Ref<Q11_Hearts> hearts;
    engine::Ref<engine::Canvas> gameCanvas;
    engine::Ref<engine::Camera> cam;
    const Q11::Q11_Constants& Q11Constants = gameConstants;

    void start() override;
    void update() override;

    void TileGenerator();
    void SetPatternTiles();
    // Called by a tile: a flashing tile found, or a wrong tile tapped.
    void tileFound(Q11_V2_Tile* tile);
    void wrongTile();
    void TrueInputBehaviour();
    void FalseInputBehaviour();
    // The 180 s timer ran out: the play stops and hands over the score reached.
    void timeUp();

    // Whether tiles are judged now: the player's turn of a play still running.
    bool takesTaps() const { return gameState == GameState::PlayerTurn && !ended_; }
    bool playOver() const { return ended_; }

    // The shell's main camera (the main scene's camera tagged "MainCamera" when the shell has
    // not set one).
    static engine::Camera* shellCamera();

    // The grid of a level: cols = min(level + 1, 5), rows = min(level + 1, 4); 2 and 2 below 1.
    static int32_t colsAt(int32_t level);
    static int32_t rowsAt(int32_t level);
    // The score a solved grid adds at a level.
    static int32_t scoreStep(int32_t level);

private:
    void showPattern();
    void stopTaps();
    void resetPool();
    void levelUp();
    void levelDown();
    void showMark(bool right);
    void handOver(eGameOverStatus status);

    bool ended_ = false;
};
