#pragma once
// The maze of one round of Q27, made at the round's start and destroyed 2 s after its
// result. It carves a square grid of cells with a randomised depth-first walk, puts the
// target on a cell whose path from the start lies within the level's bounds, lets the rival
// walk that path and turns the view at set steps of the rival's walk. The runner's moves
// (held buttons, wall bounces, the trail line) run here too, with the runner's contacts in
// Q27_Player and Q27_Target.
//
// Positions are the maze's local ones. The maze is laid out standing at (width, height) and
// is held at the world origin from its first frame, so cell (x, y) has its corner at
// (2x - width, 2y - height) and the maze is centred on the origin, where the camera looks.
//
// The walk and the path to the target need no scene: makeWalk, makeMove,
// calculateShortestPath, pickTarget and makeRotations work on the lists alone.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Q27_Block;
class Q27_GameController;
class Q27_Ghost;
class Q27_Player;
class Q27_Target;

class Q27_MazeGenerator : public engine::Component {
public:
    // Mazes walked before the target falls back to the farthest cell, when no cell's path
    // length lies in the bounds.
    static constexpr int kMazeTries = 20;
    // Draws of a turn's step before a step too close to the previous turn's is accepted.
    static constexpr int kTurnStepTries = 50;

    struct RotationStep {
        int32_t step = 0;   // the rival's path index at which the view turns
        int32_t angle = 0;  // 0, 90, -90 or 180 degrees
        bool operator==(const RotationStep&) const = default;
    };

    // --- Level parameters (setLevelParameters) ---
    int32_t width = 5, height = 5;
    int32_t numberOfRotations = 1;
    int32_t targetDistanceMin = 5, targetDistanceMax = 10;
    float ghostSpeed = 1;
    float cameraSize = 16;

    float blockSize = 2;           // cell pitch in world units
    float blockCenterOffset = 0;   // 1 once built: a cell's centre is its corner + (1, 1)
    float playerSpeed = 4;         // units per second
    float cameraRotationSpeed = 5;

    // --- Generation ---
    engine::Vec2 currentPoint{0, 0};
    std::vector<engine::Vec2> visited;        // cells in the order reached
    std::vector<engine::Vec2> LongLine;       // the walk's stack (top at the back)
    std::vector<engine::Vec2> FinalLongLine;  // every cell reached, plus a branch cell each time the walk resumes from it
    std::vector<int> tried;                   // directions tried from the current cell
    bool backtracking = false;

    std::vector<engine::Vec2> shortestPathList;  // a prefix of FinalLongLine
    std::vector<engine::Vec2> shortestPath;      // start to target through the carved tree
    int32_t distance = 0;                        // its length in cells, start and target included

    std::vector<std::vector<engine::Ref<Q27_Block>>> mazeArray;  // [x][y]
    std::function<Q27_Block*(engine::GameObject* parent)> blockInstance;

    // --- Rival and view ---
    int32_t ghostStep = 1;  // the path index the rival walks to next
    std::vector<RotationStep> rotationSteps;
    int32_t cameraRotation = 0;
    engine::Quat targetRotation{};

    // --- References ---
    engine::Ref<Q27_GameController> gm;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Q27_Player> player;
    engine::Ref<engine::TrailRenderer> playerTrailRenderer;
    engine::Ref<Q27_Ghost> ghost;
    engine::Ref<Q27_Target> target;
    engine::Ref<engine::Image> levelCompleteIndicator;
    std::array<engine::SpritePtr, 2> levelIndicators{};  // loss, win
    engine::Ref<engine::GameObject> AngleIndicator;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::AudioSource> playerWalkingSound, ghostWalkingSound;

    // --- Runner and round ---
    bool left = false, right = false, up = false, down = false;  // held buttons
    bool moving = false, clickable = true, playerHitWall = false, playerReturnFromWall = false;
    bool levelDone = false, isSuccessful = false;
    engine::Vec3 playerCurrentPos{}, playerNextPos{};
    std::vector<engine::Vec3> visitedBlockPos;  // the trail's points
    float numberOfButtonClicksInTutorialStep1 = 0;  // seconds of held buttons in tutorial step 0
    bool tutorialStep3Set = false;

    // Stores the round's values and builds the maze.
    void setLevelParameters(int32_t width, int32_t height, int32_t numberOfRotations, int32_t targetDistanceMin,
                            int32_t targetDistanceMax, float ghostSpeed, float cameraSize);
    // Ends the round: a win (the target) or a loss (the rival arrived first).
    void levelCompleted(bool isSuccessful);
    // Clears the result picture, starts the next round's banner and destroys this maze.
    void clearLevel();

    // One-cell moves, started only while clickable and not moving.
    void leftClicked();
    void rightClicked();
    void upClicked();
    void downClicked();
    // The trail: the runner's position appended, or the last point removed.
    void addLine();
    void removeLine();
    // Switches the runner's walking sound (only while the app's sound is on).
    void controlPlayerSound(bool state);

    // --- Generation on the lists alone ---
    // The walk over width x height cells from currentPoint, filling visited, LongLine and
    // FinalLongLine.
    void makeWalk();
    // The next cell from `cell`, or after a dead end the cell the walk resumes next to.
    engine::Vec2 makeMove(engine::Vec2 cell);
    // shortestPath = shortestPathList without its excursions; returns its length.
    int32_t calculateShortestPath();
    // The list without every stretch between two entries of the same cell (the first entry
    // of the stretch included, the second kept).
    static std::vector<engine::Vec2> removeExcursions(const std::vector<engine::Vec2>& list);
    // The path length to a cell through the walked maze (0 for a cell not in it).
    int32_t pathLengthTo(engine::Vec2 cell) const;
    bool anyTargetQualifies() const;
    // Draws target cells until one's path length lies in the bounds (one must: see
    // walkUntilTargetFits); fills shortestPathList, shortestPath and distance.
    engine::Vec2 pickTarget();
    // Walks mazes until one offers a target cell in the bounds (kMazeTries at most), then
    // draws the target; after kMazeTries the farthest cell of the last maze is the target.
    engine::Vec2 walkUntilTargetFits();
    // Draws numberOfRotations turns, each step 2 apart from the previous one's.
    void makeRotations();
    // The centre of a cell in maze-local coordinates.
    engine::Vec3 cellCentre(engine::Vec2 cell) const;
    // The wall pairs opened between consecutive neighbouring entries of FinalLongLine: for
    // each, the earlier cell and its direction to the later one (0 right, 1 left, 2 up, 3 down).
    struct Opening {
        engine::Vec2 from;
        int direction;
    };
    std::vector<Opening> openings() const;

    void update() override;

private:
    void makeLevel();
    void makeCells();
    // Starts a move by `step` with the runner's direction flag (0 right, 1 left, 2 up, 3 down).
    void startMove(engine::Vec3 step, int direction);
    void buttonCheck();
    void movePlayer();
    void finishWallReturn();
    void moveGhost();
    void handleRotation();
    void setTrailPoints();
    // Path lengths of the prefixes of FinalLongLine: entry j is the length of the path to
    // FinalLongLine[j] had the target been there.
    std::vector<int32_t> prefixPathLengths() const;
    bool inBounds(int32_t length) const { return length >= targetDistanceMin && length <= targetDistanceMax; }

    engine::Tween wallReturn_;
};
