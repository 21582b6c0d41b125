/*
 * Checks how a board is addressed, how the ball's path over deflectors and a passage leads to the
 * answer block at the edge, and that decoys leave this answer alone. Some tests lay out a small
 * board by hand, set the ball's start and let CalculateAnswer trace it; others generate boards
 * from seeds. The order is the same in both: entrance, path objects, trace, and only then decoys,
 * which have to stay off the blocks that the trace recorded. Results are read from the level
 * controller, which holds the path, its counts, the answer block and the leaving direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "games/Mini_Golf/Q50_AnswerButton.h"
#include "games/Mini_Golf/Q50_Ball.h"
#include "games/Mini_Golf/Q50_GridController.h"
#include "games/Mini_Golf/Q50_LevelConfigs.h"
#include "games/Mini_Golf/Q50_LevelController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using Q50::BlockPosition;
using D = Q50::eQ50_BALL_DIRECTION;
using O = Q50::eQ50_OBSTACLE_TYPE;

// The helpers take the controller as a parameter and keep nothing in the fixture, so one test can
// build many boards.
class Q50BoardTest : public qtest::EngineFixture {
protected:
    // A bare board (no pictures, no buttons) of xs x ys blocks.
    Q50_LevelController* makeBoard(int xs, int ys) {
        GameObject* root = GameObject::create("Board", nullptr, std::make_unique<RectTransform>());
        auto* level = root->addComponent<Q50_LevelController>();
        auto* grid = GameObject::create("Grid", root, std::make_unique<RectTransform>())->addComponent<Q50_GridController>();
        auto* ball = GameObject::create("Ball", root, std::make_unique<RectTransform>())->addComponent<Q50_Ball>();
        level->currentGridController = grid;
        level->ball = ball;
        // The blocks exist only after this call, so the controller's grid is assigned after it.
        // The sizes are set by hand to match; onEdgeLeaving relies on them.
        grid->CreateGrid(xs, ys);
        level->grid = grid->grid;
        level->xGridSize = xs;
        level->yGridSize = ys;
        return level;
    }
    static Q50_Block* block(Q50_LevelController* l, int x, int y) { return l->blockAt({x, y}); }
    // The block is marked occupied so that it no longer counts as free, and the deflector joins
    // createdObstacles, the list in which generated path deflectors and decoys also end up.
    static void deflector(Q50_LevelController* l, int x, int y, O type) {
        Q50_Block* b = block(l, x, y);
        auto* o = GameObject::create("Obstacle", b->gameObject(), std::make_unique<RectTransform>())->addComponent<Q50_Obstacle>();
        o->block = b;
        o->SetType(type);
        b->isOccupied = true;
        l->createdObstacles.emplace_back(o);
    }
    // Links entrance and exit in both directions. The link is what makes a passage real: a decoy
    // entrance has no pairedExit. The ball leaves in exitDirection, whatever its direction was on
    // the way in.
    static void passage(Q50_LevelController* l, BlockPosition in, BlockPosition out, D exitDirection) {
        Q50_Block* bi = block(l, in.x, in.y);
        Q50_Block* bo = block(l, out.x, out.y);
        auto* e = GameObject::create("Entrance", bi->gameObject(), std::make_unique<RectTransform>())->addComponent<Q50_PassageEntrance>();
        auto* x = GameObject::create("Exit", bo->gameObject(), std::make_unique<RectTransform>())->addComponent<Q50_PassageExit>();
        e->block = bi;
        x->block = bo;
        x->exitDirection = exitDirection;
        e->pairedExit = x;
        x->pairedEntrance = e;
        l->createdPassageEntrance = e;
        l->createdPassageExit = x;
    }
    // Sets the start twice: on the ball itself, and in answerEndOfPath and answerDirection, the
    // two fields from which CalculateAnswer begins its trace.
    static void enter(Q50_LevelController* l, int x, int y, D d) {
        l->ball->SetBallState(block(l, x, y), {}, d);
        l->answerEndOfPath = block(l, x, y);
        l->answerDirection = d;
    }
    // True if one more step would leave the board. On a 3 x 3 board an answer at (2, 1) moving
    // right steps to (3, 1) and is outside; moving up it steps to (2, 2) and is not.
    static bool onEdgeLeaving(const Q50_LevelController* l) {
        const BlockPosition p = l->correctAnswer->position;
        const BlockPosition s = Q50::step(l->correctAswerDirection);
        const BlockPosition out{p.x + s.x, p.y + s.y};
        return out.x < 0 || out.y < 0 || out.x >= l->xGridSize || out.y >= l->yGridSize;
    }
    // Compares block identity, not position, so it is only meaningful for blocks of the same
    // board.
    static bool onPath(const Q50_LevelController* l, const Q50_Block* b) {
        return std::any_of(l->usedPathBlocks.begin(), l->usedPathBlocks.end(), [b](const Ref<Q50_Block>& r) { return r.get() == b; });
    }
};

TEST_F(Q50BoardTest, TheGridAddressesBlocksFromTheBottomLeft) {
    Q50_LevelController* l = makeBoard(4, 3);
    Q50_GridController* g = l->currentGridController.get();
    ASSERT_EQ(g->grid.size(), 4u);
    ASSERT_EQ(g->grid[0].size(), 3u);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            Q50_Block* b = g->blockAt({x, y});
            ASSERT_TRUE(b);
            EXPECT_EQ(b->position, (BlockPosition{x, y}));
            // The layout fills rows from the upper left: the top row comes first.
            EXPECT_EQ(b->gameObject()->siblingIndex(), (2 - y) * 4 + x);
        }
    // One past the last column and one below the first row: positions off the board give null, so
    // callers can test a step before they take it.
    EXPECT_EQ(g->blockAt({4, 0}), nullptr);
    EXPECT_EQ(g->blockAt({0, -1}), nullptr);
}

TEST_F(Q50BoardTest, EachDeflectorTurnsEachDirection) {
    // The ball reaches the middle block of a 3 x 3 board moving d and leaves by the turned way.
    struct Case {
        D in;
        O type;
        D out;
    } cases[] = {
        {D::MOVING_RIGHT, O::OBSTACLE_45_DEGREES, D::MOVING_UP},   {D::MOVING_UP, O::OBSTACLE_45_DEGREES, D::MOVING_RIGHT},
        {D::MOVING_DOWN, O::OBSTACLE_45_DEGREES, D::MOVING_LEFT},  {D::MOVING_LEFT, O::OBSTACLE_45_DEGREES, D::MOVING_DOWN},
        {D::MOVING_RIGHT, O::OBSTACLE_135_DEGREES, D::MOVING_DOWN}, {D::MOVING_DOWN, O::OBSTACLE_135_DEGREES, D::MOVING_RIGHT},
        {D::MOVING_LEFT, O::OBSTACLE_135_DEGREES, D::MOVING_UP},   {D::MOVING_UP, O::OBSTACLE_135_DEGREES, D::MOVING_LEFT},
    };
    for (const Case& c : cases) {
        Q50_LevelController* l = makeBoard(3, 3);
        const BlockPosition s = Q50::step(c.in);
        // Starts one step before the middle, against the direction of movement. Moving right has
        // the step (1, 0), so the ball starts at (0, 1).
        enter(l, 1 - s.x, 1 - s.y, c.in);
        deflector(l, 1, 1, c.type);
        l->CalculateAnswer();
        const BlockPosition o = Q50::step(c.out);
        // The answer is the neighbour of the middle on the new side. Moving right into the 45
        // degree deflector turns the ball up, and it ends at (1, 2). The path has 3 blocks: start,
        // middle and answer.
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{1 + o.x, 1 + o.y})) << static_cast<int>(c.in);
        EXPECT_EQ(l->correctAswerDirection, c.out);
        EXPECT_EQ(l->longestPathTraveled, 3);
        EXPECT_EQ(l->numberOfObstacleHit, 1);
    }
}

TEST_F(Q50BoardTest, ACornerBlocksTwoButtonsAreToldApartByDirection) {
    for (auto [type, leaving] : {std::pair{O::OBSTACLE_135_DEGREES, D::MOVING_DOWN}, std::pair{O::OBSTACLE_45_DEGREES, D::MOVING_UP}}) {
        Q50_LevelController* l = makeBoard(3, 3);
        enter(l, 0, 0, D::MOVING_RIGHT);
        // The deflector stands on the block where the ball comes in, so it has to act on the very
        // first block. With 135 degrees the ball turns down and leaves at once, which makes (0, 0)
        // both start and answer.
        deflector(l, 0, 0, type);
        l->CalculateAnswer();
        if (leaving == D::MOVING_UP) {
            // Up the left column and out at the top.
            EXPECT_EQ(l->correctAnswer->position, (BlockPosition{0, 2}));
            continue;
        }
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{0, 0}));
        EXPECT_EQ(l->correctAswerDirection, D::MOVING_DOWN);
        // Both buttons point to the same corner block and differ only in direction, so comparing
        // the block alone would accept the wrong one. A missing button counts as a wrong answer.
        auto button = [&](D d) {
            auto* b = GameObject::create("Button", nullptr, std::make_unique<RectTransform>())->addComponent<Q50_AnswerButton>();
            b->position = block(l, 0, 0);
            b->direction = d;
            return b;
        };
        EXPECT_TRUE(l->CheckAnswerCorrect(button(D::MOVING_DOWN)));
        EXPECT_FALSE(l->CheckAnswerCorrect(button(D::MOVING_LEFT)));
        EXPECT_FALSE(l->CheckAnswerCorrect(nullptr));
    }
}

TEST_F(Q50BoardTest, APassageCarriesTheBallOnceAndOnlyWhenReached) {
    {  // Taken: right along row 1 into the entrance at (2, 1), out of (1, 3) moving right.
        Q50_LevelController* l = makeBoard(4, 4);
        enter(l, 0, 1, D::MOVING_RIGHT);
        passage(l, {2, 1}, {1, 3}, D::MOVING_RIGHT);
        l->CalculateAnswer();
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{3, 3}));
        EXPECT_EQ(l->correctAswerDirection, D::MOVING_RIGHT);
        // Entrance and exit count one each: (0,1) (1,1) (2,1) (1,3) (2,3) (3,3).
        EXPECT_EQ(l->longestPathTraveled, 6);
        ASSERT_EQ(l->usedPath.size(), 6u);
        EXPECT_EQ(l->usedPath[2], (Q50_LevelController::PathStep{{2, 1}, D::MOVING_RIGHT}));
        EXPECT_EQ(l->usedPath[3], (Q50_LevelController::PathStep{{1, 3}, D::MOVING_RIGHT}));
        EXPECT_TRUE(l->createdPassageEntrance->passageEntranceAlreadyUsed);
    }
    {  // An exit that leads back over the used entrance: it carries the ball no more.
        Q50_LevelController* l = makeBoard(4, 4);
        enter(l, 0, 2, D::MOVING_RIGHT);
        // The ball comes to (2, 2) first moving right and later moving up. Only the same block in
        // the same direction counts as circling, so this path is valid and the second visit simply
        // goes straight on.
        passage(l, {2, 2}, {2, 0}, D::MOVING_UP);
        l->CalculateAnswer();
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{2, 3}));
        EXPECT_EQ(l->correctAswerDirection, D::MOVING_UP);
        // (0,2) (1,2) (2,2) (2,0) (2,1) (2,2) (2,3): the entrance's block crossed twice.
        EXPECT_EQ(l->longestPathTraveled, 7);
    }
    {  // An exit that puts the ball back on a block it crossed in the same direction counts
       // as circling: the board gets a new path (none here, as no counts were given).
        Q50_LevelController* l = makeBoard(4, 4);
        enter(l, 0, 1, D::MOVING_RIGHT);
        // The exit is the ball's own start block with the same direction, so the trace would
        // repeat itself from there. The new path has no passage, and the ball crosses row 1 in 4
        // blocks.
        passage(l, {2, 1}, {0, 1}, D::MOVING_RIGHT);
        l->CalculateAnswer();
        EXPECT_FALSE(l->createdPassageEntrance);
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{3, 1}));
        EXPECT_EQ(l->longestPathTraveled, 4);
    }
    {  // Never reached: the answer is the straight line's.
        Q50_LevelController* l = makeBoard(4, 4);
        enter(l, 0, 1, D::MOVING_RIGHT);
        // The entrance lies in row 2 while the ball stays in row 1, so the passage remains on the
        // board with its used flag unset.
        passage(l, {2, 2}, {1, 3}, D::MOVING_UP);
        l->CalculateAnswer();
        EXPECT_EQ(l->correctAnswer->position, (BlockPosition{3, 1}));
        EXPECT_EQ(l->longestPathTraveled, 4);
        EXPECT_FALSE(l->createdPassageEntrance->passageEntranceAlreadyUsed);
    }
}

TEST_F(Q50BoardTest, ABallThatWouldCircleForEverGetsANewPath) {
    // A passage drops the ball inside a ring of four deflectors.
    Q50_LevelController* l = makeBoard(6, 6);
    enter(l, 0, 3, D::MOVING_RIGHT);
    // From the exit at (2, 1) the ball runs right to (4, 1), up to (4, 4), left to (1, 4), down to
    // (1, 1) and then right to (2, 1) again. That is the same block in the same direction as at
    // the exit, so it would never reach an edge.
    passage(l, {3, 3}, {2, 1}, D::MOVING_RIGHT);
    deflector(l, 4, 1, O::OBSTACLE_45_DEGREES);
    deflector(l, 4, 4, O::OBSTACLE_135_DEGREES);
    deflector(l, 1, 4, O::OBSTACLE_45_DEGREES);
    deflector(l, 1, 1, O::OBSTACLE_135_DEGREES);
    l->CalculateAnswer();
    // The new path has no objects (no counts were given): straight across.
    EXPECT_TRUE(l->createdObstacles.empty());
    EXPECT_FALSE(l->createdPassageEntrance);
    // The entrance survives the new path: the ball still starts at (0, 3) moving right and crosses
    // all 6 columns.
    EXPECT_EQ(l->correctAnswer->position, (BlockPosition{5, 3}));
    EXPECT_EQ(l->longestPathTraveled, 6);
    EXPECT_EQ(l->numberOfObstacleHit, 0);
}

TEST_F(Q50BoardTest, PathObjectsAlongAMoveRightOrUpStayOutOfTheLastColumnAndRow) {
    // From the left edge of a 3 x 3 board the only candidate is the middle column; from the
    // bottom, the middle row.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::seed(seed);
        Q50_LevelController* l = makeBoard(3, 3);
        // Even seeds come in from the left, odd seeds from below, so 60 seeds give 30 boards for
        // each direction.
        const bool fromLeft = seed % 2 == 0;
        enter(l, fromLeft ? 0 : 1, fromLeft ? 1 : 0, fromLeft ? D::MOVING_RIGHT : D::MOVING_UP);
        l->CreatePath(1, 0);
        ASSERT_EQ(l->createdObstacles.size(), 1u);
        const BlockPosition p = l->createdObstacles[0]->block->position;
        // Only the coordinate along the movement is checked. 0 is the start block and 2 the last
        // column or row, which leaves 1.
        EXPECT_EQ(fromLeft ? p.x : p.y, 1);
        GameObject::destroy(l->gameObject());
    }
}

// Generates the board of a row from one seed, as a play does.
void generate(Q50_LevelController* l, const Q50_LevelConfig& row) {
    // The trace must run before the decoys are added, because they are placed on blocks that it
    // has not recorded. CreatePath in turn needs the entrance to know where the path begins.
    l->SetBallEntrance();
    l->CreatePath(row.numberOfObstacles, row.numberOfPassages);
    l->CalculateAnswer();
    l->AddFakeObstaclesToGrid(row.numberOfFakeObstacles);
    l->AddFakePassageToGrid(row.numberOfFakePassages);
}

TEST_F(Q50BoardTest, EveryRowGeneratesBoardsThatFinishUnderManySeeds) {
    for (const Q50_LevelConfig& row : Q50_LevelConfigs::levelConfigs) {
        for (uint64_t seed = 1; seed <= 120; ++seed) {
            // The factor is far larger than the number of rows, so no two pairs of row and seed
            // share a random stream.
            Random::seed(seed * 1000003 + static_cast<uint64_t>(row.levelIndex));
            Q50_LevelController* l = makeBoard(row.xGridSize, row.yGridSize);
            generate(l, row);
            SCOPED_TRACE("level " + std::to_string(row.levelIndex) + " seed " + std::to_string(seed));
            ASSERT_TRUE(l->correctAnswer);
            EXPECT_TRUE(onEdgeLeaving(l));
            // The count, the steps and the blocks describe one path and must have equal length. A
            // block that is crossed twice is in there twice, and a passage adds both its entrance
            // and its exit.
            EXPECT_EQ(l->longestPathTraveled, static_cast<int>(l->usedPath.size()));
            EXPECT_EQ(l->usedPath.size(), l->usedPathBlocks.size());
            EXPECT_EQ(l->usedPath.front().position, l->ball->position->position);
            // A real passage exists exactly when the row asks for one, also after a circling path
            // has been replaced.
            EXPECT_EQ(static_cast<bool>(l->createdPassageEntrance), row.numberOfPassages > 0);
            // Path deflectors first, then the decoys (as many as there were free blocks).
            const int decoys = static_cast<int>(l->createdObstacles.size()) - row.numberOfObstacles;
            EXPECT_GE(decoys, 0);
            EXPECT_LE(decoys, row.numberOfFakeObstacles);
            for (size_t i = static_cast<size_t>(row.numberOfObstacles); i < l->createdObstacles.size(); ++i)
                EXPECT_FALSE(onPath(l, l->createdObstacles[i]->block.get()));
            // Decoy passages are not paired and stand off the path.
            for (Q50_PassageEntrance* e : l->gameObject()->getComponentsInChildren<Q50_PassageEntrance>()) {
                if (e == l->createdPassageEntrance.get()) continue;
                EXPECT_FALSE(e->pairedExit);
                EXPECT_FALSE(onPath(l, e->block.get()));
            }
            // No two objects share a block.
            std::set<const Q50_Block*> used;
            // insert() reports false for a block that is already in the set, which would mean two
            // deflectors on one block.
            for (const auto& o : l->createdObstacles) EXPECT_TRUE(used.insert(o->block.get()).second);
            GameObject::destroy(l->gameObject());
        }
        // destroy() only marks a board; it goes with the next step. One step per row keeps the 120
        // boards of a row from piling up over the whole run.
        step();  // the destroyed boards go
    }
}

TEST_F(Q50BoardTest, DecoysNeverChangeTheAnswer) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // The remainder runs from 0 to 24, so 200 seeds use each of the 25 rows eight times.
        const Q50_LevelConfig& row = Q50_LevelConfigs::levelConfigs[static_cast<size_t>(seed % 25)];
        Random::seed(seed);
        Q50_LevelController* l = makeBoard(row.xGridSize, row.yGridSize);
        l->SetBallEntrance();
        l->CreatePath(row.numberOfObstacles, row.numberOfPassages);
        l->CalculateAnswer();
        const BlockPosition answer = l->correctAnswer->position;
        const D direction = l->correctAswerDirection;
        // A copy, since the second trace writes usedPath anew.
        const auto path = l->usedPath;
        // Adds more decoys than the row asks for, so that rows with none are tested as well.
        l->AddFakeObstaclesToGrid(row.numberOfFakeObstacles + 3);
        l->AddFakePassageToGrid(row.numberOfFakePassages + 1);
        // Trace again over the board with its decoys.
        if (l->createdPassageEntrance) l->createdPassageEntrance->passageEntranceAlreadyUsed = false;
        // Puts the start of the trace back to the ball's entrance, just as enter() does for boards
        // made by hand.
        l->answerEndOfPath = l->ball->position;
        l->answerDirection = l->ball->direction;
        l->CalculateAnswer();
        EXPECT_EQ(l->correctAnswer->position, answer) << seed;
        EXPECT_EQ(l->correctAswerDirection, direction);
        EXPECT_EQ(l->usedPath, path);
        GameObject::destroy(l->gameObject());
    }
}

TEST_F(Q50BoardTest, MoreDecoysThanFreeBlocksPlaceWhatFitsAndStop) {
    Random::seed(5);
    Q50_LevelController* l = makeBoard(3, 3);
    generate(l, Q50_LevelConfigs::levelConfigs[4]);
    // 20 decoys cannot fit on nine blocks. The call has to stop when no block is free and log it
    // instead of searching on, and the passages that follow meet a board that is already full.
    l->AddFakeObstaclesToGrid(20);
    l->AddFakePassageToGrid(5);
    int occupied = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            Q50_Block* b = block(l, x, y);
            // Afterwards every block is either occupied or on the path, which shows that the
            // placing stopped because of space and not too early.
            EXPECT_TRUE(b->isOccupied || onPath(l, b));
            occupied += b->isOccupied ? 1 : 0;
        }
    EXPECT_GT(occupied, 0);
    EXPECT_TRUE(logged("no free block left for a decoy deflector"));
}

TEST(Q50LevelConfigsTest, TwentyFiveRowsCountedFromOne) {
    const auto& rows = Q50_LevelConfigs::levelConfigs;
    ASSERT_EQ(rows.size(), 25u);
    // The index counts from 0 and levelIndex from 1, so rows[9] below is level 10. The samples
    // that follow pin the levels where a value matters, such as the first real passage at level 10
    // and the decoy passage at level 11.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].levelIndex, static_cast<int32_t>(i + 1));
    EXPECT_EQ(rows[0].xGridSize, 3);
    EXPECT_EQ(rows[0].numberOfObstacles, 1);
    EXPECT_EQ(rows[0].numberOfFakeObstacles, 0);
    EXPECT_EQ(rows[9].numberOfPassages, 1);
    EXPECT_EQ(rows[10].numberOfFakePassages, 1);
    EXPECT_FLOAT_EQ(rows[20].previewTime, 2.4f);
    EXPECT_EQ(rows[24].levelScore, 1000);
    EXPECT_EQ(rows[24].levelDownCriteria, 2);
}

} // namespace
