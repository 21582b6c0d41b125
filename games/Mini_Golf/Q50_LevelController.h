#pragma once
// One Mini_Golf board, that is one play: it builds the grid and the buttons, places the ball's
// entry, generates the hidden path (deflectors and at most one passage), traces the ball to
// the exit that is the right answer, adds decoys away from the path, then runs the play:
// slide in, preview, answer, the ball's run along its true path, slide out.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Mini_Golf/Q50_AnswerButton.h"
#include "games/Mini_Golf/Q50_Ball.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_ButtonController.h"
#include "games/Mini_Golf/Q50_Constants.h"
#include "games/Mini_Golf/Q50_GridController.h"
#include "games/Mini_Golf/Q50_Obstacle.h"
#include "games/Mini_Golf/Q50_PassageEntrance.h"
#include "games/Mini_Golf/Q50_PassageExit.h"

class Q50_MainController;

class Q50_LevelController : public engine::Component {
public:
    // One entry of the ball's path: a block crossed and the direction it was crossed in.
    struct PathStep {
        Q50::BlockPosition position;
        Q50::eQ50_BALL_DIRECTION direction = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
        bool operator==(const PathStep&) const = default;
    };

    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kSlideOutX = 1200;
    static constexpr float kObjectFadeInSeconds = 0.2f;
    static constexpr float kObjectFadeOutSeconds = 0.2f;
    static constexpr float kOutroObjectFadeSeconds = 0.4f;
    static constexpr float kTimeToPlayFadeSeconds = 0.3f;
    static constexpr float kFeedbackFadeSeconds = 0.5f;
    static constexpr float kOutroPauseSeconds = 0.5f;
    static constexpr float kBallSpeed = 700;  // units per second
    static constexpr float kPassageFlightSeconds = 2.0f;
    static constexpr float kPassageFlightScale = 3.0f;
    // The width the board hides beyond when it waits off screen to the left (the canvas's
    // reference width when the board has no parent rectangle).
    static constexpr float kScreenWidth = 1080;

    // --- Board and generation ---
    engine::Ref<Q50_Ball> ball;
    engine::Ref<Q50_GridController> currentGridController;
    engine::Ref<Q50_ButtonController> buttonController;
    std::vector<std::vector<engine::Ref<Q50_Block>>> grid;  // [x][y]
    int xGridSize = 0;
    int yGridSize = 0;
    int numberOfObstacles = 0;
    int numberOfFakeObstacles = 0;
    int numberOfPassages = 0;
    int numberOfFakePassages = 0;
    // The generation cursor.
    engine::Ref<Q50_Block> currentEndOfPath;
    Q50::eQ50_BALL_DIRECTION currentPathDirection = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    // The trace cursor.
    engine::Ref<Q50_Block> answerEndOfPath;
    Q50::eQ50_BALL_DIRECTION answerDirection = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    // The exit: the last block and the direction the ball leaves it in.
    engine::Ref<Q50_Block> correctAnswer;
    Q50::eQ50_BALL_DIRECTION correctAswerDirection = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    // Templates: each makes its object under the block given.
    std::function<Q50_Obstacle*(engine::GameObject*)> obstacleInstance;
    std::function<Q50_PassageEntrance*(engine::GameObject*)> PassageEntranceInstance;
    std::function<Q50_PassageExit*(engine::GameObject*)> passageExitInstance;
    std::vector<engine::Ref<Q50_Obstacle>> createdObstacles;  // every deflector, decoys included
    engine::Ref<Q50_PassageEntrance> createdPassageEntrance;   // the path's passage
    engine::Ref<Q50_PassageExit> createdPassageExit;
    std::vector<PathStep> usedPath;
    std::vector<engine::Ref<Q50_Block>> usedPathBlocks;
    int longestPathTraveled = 0;
    int numberOfObstacleHit = 0;

    // --- Play ---
    engine::Ref<Q50_MainController> mainController;
    float previewTime = 0;
    std::vector<engine::Ref<engine::Image>> createdObjectImages;
    std::array<engine::SpritePtr, 2> feedbackIndicatorSprites{};  // 0 right, 1 wrong
    engine::Ref<engine::Image> feedbackIndicator;
    engine::Ref<engine::Text> timeToPlayText;
    bool isAnswerCorrect = false;

    void awake() override;

    // Starts the build routine (grid, buttons, board, then the intro).
    void InitLevel(int xSize, int ySize, int obstacleCount, int fakeObstacleCount, int passageCount, int fakePassageCount,
                   float previewLength);

    // Board generation, called in this order.
    void SetBallEntrance();
    void CreatePath(int obstacleCount, int passageCount);
    void CalculateAnswer();
    void AddFakeObstaclesToGrid(int count);
    void AddFakePassageToGrid(int count);
    bool CheckAnswerCorrect(const Q50_AnswerButton* selectedButton) const;
    static Q50::eQ50_BALL_DIRECTION GetOppositeBallDirection(Q50::eQ50_BALL_DIRECTION d);

    // The player's answer (once per play, during the answer phase).
    void SolveLevel(Q50_AnswerButton* selectedButton);
    // Every object image transparent at once.
    void HideMapObjects();

    // The deflector on a block, nullptr when none; whether the block is free for a decoy.
    Q50_Obstacle* obstacleOn(const Q50_Block* block) const;
    Q50_Block* blockAt(Q50::BlockPosition p) const;
    // Whether the board waits for the player's answer.
    bool isWaitingForAnswer() const { return waitingForAnswer_; }
    // Whether the ball's run has ended (the outro runs or has run).
    bool isRunFinished() const { return runFinished_; }

private:
    engine::Routine buildRoutine(int xSize, int ySize, int obstacleCount, int fakeObstacleCount, int passageCount,
                                 int fakePassageCount, float previewLength);
    engine::Routine introRoutine();
    engine::Routine ballRunRoutine();
    engine::Routine outroRoutine();

    // The unoccupied blocks on the cursor's line, from the cursor outward.
    std::vector<Q50_Block*> candidates(Q50::BlockPosition from, Q50::eQ50_BALL_DIRECTION d) const;
    // A random one k of the candidates (none: the placement fails), candidates 0 to k
    // occupied.
    Q50_Block* takeCandidate();
    bool placeObstacle();
    bool placePassage();
    void ResetLevel();
    // Blocks that are neither occupied nor on the ball's path, in x then y order.
    std::vector<Q50_Block*> freeBlocks() const;
    Q50_Obstacle* createObstacle(Q50_Block* block, Q50::eQ50_OBSTACLE_TYPE type);
    Q50_PassageEntrance* createEntrance(Q50_Block* block);
    Q50_PassageExit* createExit(Q50_Block* block);
    // One trace from the ball's entry; false when the ball would circle for ever.
    bool traceOnce();
    void fadeObjectImages(float alpha, float seconds);
    void setBoardX(float x);

    // The counts CreatePath was given, for a path generated again after a circle.
    int pathObstacleCount_ = 0;
    int pathPassageCount_ = 0;
    // The slide in or out (the routines wait for it; a predicate that captures only this).
    engine::Tween slideTween_;
    bool waitingForAnswer_ = false;
    bool answered_ = false;
    bool runFinished_ = false;
};
