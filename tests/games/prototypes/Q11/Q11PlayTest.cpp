// Q11 loaded through its launcher address: the grid and the flashing tiles by level on the
// way up and down, the score steps and their cap, taps on found tiles, the fourth lost grid
// and the time-out, each of which hands over the score reached, saves nothing, leaves the
// time scale and the shell's camera as they were and returns home.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "games/prototypes/Q11/Q11_Hearts.h"
#include "games/prototypes/Q11/Q11_SceneBuilder.h"
#include "games/prototypes/Q11/Q11_Timer.h"
#include "games/prototypes/Q11/Q11_V2_GameController.h"
#include "games/prototypes/Q11/Q11_V2_ObjectPool.h"
#include "games/prototypes/Q11/Q11_V2_Tile.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;
using GameState = Q11_V2_GameController::GameState;

// Plays Q11 from outside through its launcher address: start() notes the shell's camera and loads
// the scene, and the helpers wait for the player's turn, then tap tiles at their screen points.
// Solving or losing a grid leads to the next one after a short delay, so the helpers advance just
// past that delay before a test reads the state. The tests compare level, grid, score and lives
// with tables worked out by hand. Those that play to the end also check the result handed over and
// that the shell is as it was before the load.
class Q11PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q11_SceneBuilder::registerScene();
    }
    // Returns null after recording a failure, so callers have to check the result. The camera's
    // position is taken before the load because the game moves this same camera to fit its grid.
    Q11_V2_GameController* start() {
        mainCamera = Q11_V2_GameController::shellCamera();
        if (!mainCamera) {
            ADD_FAILURE() << "no main camera";
            return nullptr;
        }
        cameraBefore = mainCamera->transform()->position();
        if (!loadGame(Q11_V2_GameController::kAddress)) {
            ADD_FAILURE() << "Q11 did not load";
            return nullptr;
        }
        step(2);
        return game<Q11_V2_GameController>();
    }
    // The limit is turned into frames at 60 per second; false means the turn did not come in time.
    bool waitForPlayerTurn(Q11_V2_GameController* g, double maxSeconds = 5) {
        return rt->stepUntil([g] { return g->gameState == GameState::PlayerTurn; }, static_cast<int>(maxSeconds * 60));
    }
    // The game draws through the shell's camera, so a tile's world position is projected with it
    // to get the point to tap.
    void tapTile(const Q11_V2_Tile* t) { tap(screenPointOfWorld(*mainCamera, t->transform()->position())); }
    // Finds every flashing tile of the grid; the grid is solved 0.3 s after the last.
    void solveGrid(Q11_V2_GameController* g) {
        ASSERT_TRUE(waitForPlayerTurn(g));
        // A copy, because a found tile leaves patternTilesList at the tap and looping over the
        // live list would break.
        const std::vector<Ref<Q11_V2_Tile>> pattern = g->patternTilesList;
        for (const auto& t : pattern) tapTile(t.get());
        // Just past the 0.3 s delay, so on return the next grid is already laid out but still
        // showing its pattern.
        advance(0.35);
    }
    // Taps a tile that does not flash; the grid is lost 0.5 s later.
    void loseGrid(Q11_V2_GameController* g) {
        ASSERT_TRUE(waitForPlayerTurn(g));
        // currentTilesList holds the tiles that do not flash, so its first entry is a sure
        // mistake.
        ASSERT_FALSE(g->currentTilesList.empty());
        tapTile(g->currentTilesList.front().get());
        advance(0.55);
    }
    // The pool's tiles in use (active).
    static int tilesShown() {
        int n = 0;
        for (const auto& t : Q11_V2_ObjectPool::SharedInstance->pooledObjects) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // After the end: nothing saved, time scale 1, the camera back, the home view.
    void expectLeftCleanly() {
        ASSERT_TRUE(rt->stepUntil([] { return ui().count("OnReturnToHomeScreen") > 0; }, 60 * 5));
        // One more second gives a late game-over view or save the time to appear before their
        // absence is checked.
        advance(1);
        EXPECT_EQ(ui().count("OnDisplayGameOverView"), 0);
        EXPECT_EQ(db().count("saveGameScore"), 0);
        EXPECT_EQ(db().count("saveQPS"), 0);
        EXPECT_TRUE(logged("A result without a game id is not saved"));
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_FALSE(gameScene(Q11_V2_GameController::kAddress));
        const Vec3 p = mainCamera->transform()->position();
        EXPECT_NEAR(p.x, cameraBefore.x, 1e-5f);
        EXPECT_NEAR(p.y, cameraBefore.y, 1e-5f);
        EXPECT_NEAR(p.z, cameraBefore.z, 1e-5f);
    }

    // Belongs to the shell, not to the game scene, so the pointer still holds after the scene has
    // unloaded.
    engine::Camera* mainCamera = nullptr;
    Vec3 cameraBefore{};
};

// Needs no scene, since the three rules are static. The grid grows to 5 x 4 at level 4 and stays
// there. The score step rises by 2 at levels 3, 6, 9 and 12 and then stays at 10, as level 40
// shows.
TEST(Q11Rules, GridSizesAndScoreSteps) {
    struct Case {
        int32_t level, cols, rows, step;
    };
    const std::vector<Case> cases{{0, 2, 2, 2},  {1, 2, 2, 2},  {2, 3, 3, 2},  {3, 4, 4, 4},  {4, 5, 4, 4},   {5, 5, 4, 4},
                                  {6, 5, 4, 6},  {8, 5, 4, 6},  {9, 5, 4, 8},  {11, 5, 4, 8}, {12, 5, 4, 10}, {40, 5, 4, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Q11_V2_GameController::colsAt(c.level), c.cols) << c.level;
        EXPECT_EQ(Q11_V2_GameController::rowsAt(c.level), c.rows) << c.level;
        EXPECT_EQ(Q11_V2_GameController::scoreStep(c.level), c.step) << c.level;
    }
}

TEST_F(Q11PlayTest, TheGridAndItsFlashingTilesGrowAndShrinkWithTheLevel) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->level, 1);
    EXPECT_EQ(g->cam.get(), mainCamera);
    EXPECT_EQ(g->gameCanvas->worldCamera.get(), mainCamera);
    EXPECT_EQ(db().count("retrieveLastScore"), 0);  // no saved level is read
    EXPECT_EQ(ui().count("StartCountDown"), 0);
    // Twenty tiles are enough for the largest grid, 5 x 4; smaller grids leave the rest inactive.
    ASSERT_EQ(Q11_V2_ObjectPool::SharedInstance->pooledObjects.size(), 20u);

    // The pattern shows blue for showTime, then the player's turn.
    EXPECT_EQ(g->gameState, GameState::ComputerTurn);
    advance(0.3);
    for (const auto& t : g->patternTilesList) EXPECT_EQ(t->color(), Q11_V2_Tile::kBlue);
    ASSERT_TRUE(waitForPlayerTurn(g));
    // The pattern phase takes about 1.5 s, counted after the two frames that start() steps.
    EXPECT_NEAR(engine::Time::time, 1.5 + 2.0 / 60, 0.1);

    struct Expect {
        int32_t level, cols, rows, flashing;
        float cameraX;
    };
    // Flashing tiles are level + 1 up to 8, so level 8 has no more than level 7. cameraX equals
    // (rows - 1) / 2, that is 0.5, 1 and 1.5 for 2, 3 and 4 rows, so the fifth column does not
    // move the camera.
    const std::vector<Expect> up{{1, 2, 2, 2, 0.5f}, {2, 3, 3, 3, 1},    {3, 4, 4, 4, 1.5f}, {4, 5, 4, 5, 1.5f},
                                 {5, 5, 4, 6, 1.5f}, {6, 5, 4, 7, 1.5f}, {7, 5, 4, 8, 1.5f}, {8, 5, 4, 8, 1.5f}};
    auto check = [&](const Expect& e) {
        EXPECT_EQ(g->level, e.level);
        EXPECT_EQ(g->cols, e.cols) << "level " << e.level;
        EXPECT_EQ(g->rows, e.rows) << "level " << e.level;
        EXPECT_EQ(g->desiredBlueTile, e.flashing) << "level " << e.level;
        EXPECT_EQ(static_cast<int>(g->patternTilesList.size()), e.flashing) << "level " << e.level;
        // The two lists split the grid between them: at level 5, 20 tiles less 6 flashing leave
        // 14.
        EXPECT_EQ(static_cast<int>(g->currentTilesList.size()), e.cols * e.rows - e.flashing) << "level " << e.level;
        EXPECT_EQ(tilesShown(), e.cols * e.rows) << "level " << e.level;
        EXPECT_EQ(g->rowXcolText->text(), std::to_string(e.cols) + "x" + std::to_string(e.rows));
        EXPECT_NEAR(mainCamera->transform()->position().x, e.cameraX, 1e-5f) << "level " << e.level;
    };
    int32_t score = 0;
    for (size_t i = 0; i < up.size(); ++i) {
        check(up[i]);
        // The last row is checked but not solved, which makes seven solved grids for eight levels.
        if (i + 1 == up.size()) break;
        solveGrid(g);
        // The step is that of the level just solved, not of the one reached: 2 + 2 + 4 + 4 + 4 + 6
        // + 6 = 28.
        score += Q11_V2_GameController::scoreStep(up[i].level);
        EXPECT_EQ(g->score, score);
        EXPECT_EQ(g->trueCounter, 0);
    }
    EXPECT_EQ(playedCount(Q11_V2_GameController::kSolvedSound), 7);
    EXPECT_EQ(g->life, 4);

    // Down again: three lost grids, a heart each.
    const std::vector<Expect> down{{7, 5, 4, 7, 1.5f}, {6, 5, 4, 6, 1.5f}, {5, 5, 4, 5, 1.5f}};
    // The number of flashing tiles is carried along rather than worked out from the level. A lost
    // grid takes one off both, so 8 at level 8 becomes 7 at level 7, where the way up had 8.
    for (size_t i = 0; i < down.size(); ++i) {
        loseGrid(g);
        EXPECT_EQ(g->life, 3 - static_cast<int>(i));
        check(down[i]);
        EXPECT_EQ(g->score, score);
    }
    // The hearts are all gone with one life left, so the play goes on until a fourth grid is lost.
    EXPECT_FALSE(g->hearts->heart1);
    EXPECT_FALSE(g->hearts->heart2);
    EXPECT_FALSE(g->hearts->heart3);
}

TEST_F(Q11PlayTest, AtLevelOneALostGridKeepsTheLevelAndTheScoreIsCappedAtAHundred) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    loseGrid(g);
    EXPECT_EQ(g->level, 1);
    // Two is the least number of flashing tiles, just as 1 is the lowest level here.
    EXPECT_EQ(g->desiredBlueTile, 2);
    EXPECT_EQ(g->life, 3);
    EXPECT_FALSE(g->hearts->heart1);
    EXPECT_TRUE(g->hearts->heart2);
    EXPECT_TRUE(g->wrong->activeSelf());
    advance(1.1);
    EXPECT_FALSE(g->wrong->activeSelf());
    EXPECT_EQ(playedCount(Q11_V2_GameController::kErrorSound), 2);  // the error and the lost grid

    // Set by hand to reach the cap at once: the step at level 1 is 2, so 101 is cut to 100.
    g->score = 99;
    solveGrid(g);
    EXPECT_EQ(g->score, 100);
    EXPECT_TRUE(g->tick->activeSelf());
    solveGrid(g);
    EXPECT_EQ(g->score, 100);
}

TEST_F(Q11PlayTest, TapsOnFoundTilesAndOutsideThePlayersTurnChangeNothing) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    // Before the player's turn a tap is ignored, sound and all.
    ASSERT_FALSE(g->patternTilesList.empty());
    // Kept as a reference of its own, since the tile leaves the list once it is found.
    Ref<Q11_V2_Tile> first = g->patternTilesList.front();
    tapTile(first.get());
    EXPECT_EQ(playedCount(Q11_V2_GameController::kTapSound), 0);
    EXPECT_FALSE(first->alreadyClick);

    ASSERT_TRUE(waitForPlayerTurn(g));
    tapTile(first.get());
    EXPECT_EQ(playedCount(Q11_V2_GameController::kTapSound), 1);
    EXPECT_EQ(g->trueCounter, 1);
    // Level 1 flashes two tiles, so one is left to find.
    EXPECT_EQ(g->patternTilesList.size(), 1u);
    advance(0.3);
    EXPECT_EQ(first->color(), Q11_V2_Tile::kBlue);
    tapTile(first.get());
    // The tap on a found tile is heard but not counted: the sound plays again while the counter,
    // the list and lives stay as they were.
    EXPECT_EQ(playedCount(Q11_V2_GameController::kTapSound), 2);
    EXPECT_EQ(g->trueCounter, 1);
    EXPECT_EQ(g->patternTilesList.size(), 1u);
    // Not the same as life, which is still 4 below.
    EXPECT_EQ(g->lives, 1);
    EXPECT_EQ(first->color(), Q11_V2_Tile::kBlue);

    // Once the last flashing tile is found no tile takes a tap before the next grid.
    tapTile(g->patternTilesList.front().get());
    ASSERT_FALSE(g->currentTilesList.empty());
    tapTile(g->currentTilesList.front().get());
    // Longer than both the 0.3 s of a solved grid and the 0.5 s of a lost one, so a wrong tap that
    // had counted would show in life by now.
    advance(0.6);
    EXPECT_EQ(g->level, 2);
    EXPECT_EQ(g->life, 4);
    EXPECT_EQ(g->score, 2);
}

TEST_F(Q11PlayTest, AWholePlayEndsAtTheFourthLostGridWithTheScoreReached) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    // Solve five grids, then lose four.
    for (int i = 0; i < 5; ++i) solveGrid(g);
    EXPECT_EQ(g->level, 6);
    // The steps of levels 1 to 5; the lost grids that follow take nothing away, so 16 is also the
    // final score.
    EXPECT_EQ(g->score, 2 + 2 + 4 + 4 + 4);
    for (int i = 0; i < 3; ++i) loseGrid(g);
    EXPECT_EQ(g->level, 3);
    EXPECT_FALSE(lastResult());
    // Turns empty when the controller is destroyed, whereas g would then dangle; it has to be
    // tested before g is used again.
    Ref<Q11_V2_GameController> alive = g;
    ASSERT_TRUE(waitForPlayerTurn(g));
    tapTile(g->currentTilesList.front().get());
    advance(0.45);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(g->playOver());
    advance(0.1);  // the lost life 0.5 s after the tap: the end
    // Passes in both orders: the scene may already be gone, or still be there with the play over.
    EXPECT_FALSE(alive && !alive->playOver());
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->score, 16);
    EXPECT_EQ(r->gameId, "");
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    expectLeftCleanly();
}

TEST_F(Q11PlayTest, TheTimeOutStopsThePlayAndHandsOverTheScore) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    solveGrid(g);
    auto* timer = g->gameCanvas->gameObject()->getComponent<Q11_Timer>();
    ASSERT_TRUE(timer);
    // One frame takes 1/60 s, leaving about 9.993: already below ten for the colour, but still
    // rounded to "10".
    timer->currentTime = 10.01f;  // 9.99 after the frame: red, rounded
    step();
    EXPECT_EQ(timer->text->text(), "10");
    EXPECT_EQ(timer->text->color(), Q11_Timer::kWarningColor);
    // Less than one frame, so the next step takes the clock past zero.
    timer->currentTime = 0.01f;
    Ref<Q11_V2_GameController> alive = g;
    step();
    ASSERT_TRUE(alive);  // the scene unloads over the next frames
    EXPECT_TRUE(g->playOver());
    // The end puts the tiles away at once, before the scene itself has unloaded.
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->score, 2);
    EXPECT_EQ(lastStatus(), eGameOverStatus::TIMESUP);
    expectLeftCleanly();
}

TEST_F(Q11PlayTest, TheTimerCountsDownFromThreeMinutes) {
    Q11_V2_GameController* g = start();
    ASSERT_TRUE(g);
    auto* timer = g->gameCanvas->gameObject()->getComponent<Q11_Timer>();
    // Two frames have already run, but 179.97 still rounds to 180.
    EXPECT_EQ(timer->text->text(), "180");
    // With the two frames of start() about 170.63 s have passed, leaving 9.37, which rounds to 9.
    advance(170.6);
    EXPECT_EQ(timer->text->text(), "9");
    EXPECT_EQ(timer->text->color(), Q11_Timer::kWarningColor);
}

} // namespace
