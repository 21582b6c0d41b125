// Whole plays of Q27 on the simulated clock: the arrow keys (or the buttons) held along the
// maze's shortest path cell by cell, rounds lost by waiting, the first-play tutorial.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>

#include "core/framework/tutorial/TutorialController.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "games/Rodada_Dovo/Q27_Block.h"
#include "games/Rodada_Dovo/Q27_GameController.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "games/Rodada_Dovo/Q27_Player.h"
#include "games/Rodada_Dovo/Q27_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kId = "Rodada_Dovo";

class Q27PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q27_SceneBuilder::registerScene();
    }
    static void tutorialSeen() { engine::Prefs::setInt("game_tutorial_Rodada_Dovo", 1); }

    // Steps until a round other than `previous` is in play; its maze, or none.
    Ref<Q27_MazeGenerator> nextRound(const Ref<Q27_GameController>& g, const Ref<Q27_MazeGenerator>& previous,
                                     double maxSeconds = 10) {
        rt->stepUntil(
            [&] {
                Q27_MazeGenerator* m = g ? g->mg.get() : nullptr;
                return !g || g->playEnded() || (m && !(previous == m) && g->timerActive);
            },
            static_cast<int>(maxSeconds * 60));
        if (!g || g->playEnded()) return {};
        return g->mg;
    }
    static int keyFor(Vec2 from, Vec2 to) {
        if (to.x > from.x) return SDLK_RIGHT;
        if (to.x < from.x) return SDLK_LEFT;
        if (to.y > from.y) return SDLK_UP;
        return SDLK_DOWN;
    }
    // One cell: the key held until the move starts, then let go; steps until it arrives.
    void moveOneCell(const Ref<Q27_MazeGenerator>& m, int key) {
        keyDown(key);
        rt->stepUntil([&] { return !m || m->moving || m->levelDone || m->playerReturnFromWall; }, 30);
        keyUp(key);
        rt->stepUntil([&] { return !m || (!m->moving && !m->playerReturnFromWall); }, 120);
    }
    // Runs the whole path to the target; false when the round ended first.
    // Runs the path to the target from where the runner stands; false when the round ended
    // otherwise (the rival first, or the play's end).
    bool walkPath(const Ref<Q27_MazeGenerator>& m) {
        if (!m) return false;
        const std::vector<Vec2> path = m->shortestPath;
        size_t from = 0;
        for (size_t i = 0; i < path.size(); ++i)
            if (Vec3::distance(runnerAt(*m), m->cellCentre(path[i])) < 0.01f) from = i;
        for (size_t i = from + 1; i < path.size(); ++i) {
            if (!m || m->levelDone || playOver(m)) break;
            moveOneCell(m, keyFor(path[i - 1], path[i]));
        }
        step(2);
        return m && m->isSuccessful;
    }
    static bool playOver(const Ref<Q27_MazeGenerator>& m) {
        Q27_GameController* g = m ? m->gm.get() : nullptr;
        return !g || g->playEnded();
    }
    // Waits until the rival has walked the path (or the play has ended).
    void waitForRival(const Ref<Q27_MazeGenerator>& m, double maxSeconds = 80) {
        rt->stepUntil([&] { return !m || m->levelDone || playOver(m); }, static_cast<int>(maxSeconds * 60));
    }
    static Vec3 runnerAt(const Q27_MazeGenerator& m) { return m.player->transform()->localPosition(); }

    // The level a round leaves, from the one it started at: a win adds one, a loss that
    // makes the run of losses equal the level's limit takes one away.
    static void expectStep(const Q27_GameController& g, bool won, int32_t& level, int32_t& run) {
        if (won) {
            run = 0;
            ++level;
        } else if (g.lossLimitAt(level) == ++run) {
            --level;
            run = 0;
        }
        EXPECT_EQ(g._level, level);
    }
    struct Tally {
        int32_t wins = 0, losses = 0, level = 3, run = 0;
    };
    // Races the round along its path, or (lose) waits for the rival; false when the play
    // ended first. The result picture, the counters and the level step are checked.
    bool playRound(const Ref<Q27_GameController>& g, const Ref<Q27_MazeGenerator>& m, bool lose, Tally& t) {
        t.level = std::clamp(t.level, 3, 15);
        if (lose) waitForRival(m);
        else walkPath(m);
        if (!g || g->playEnded() || !m) return false;
        EXPECT_EQ(m->isSuccessful, !lose);
        EXPECT_EQ(g->levelCompletedIndicator->sprite(), g->levelIndicators[lose ? 0 : 1]);
        ++(lose ? t.losses : t.wins);
        expectStep(*g, !lose, t.level, t.run);
        return true;
    }
    static void expectResult(int32_t level, int32_t wins, int32_t losses) {
        static const int32_t kScores[] = {0, 100, 135, 180, 240, 315, 410, 480, 540, 585, 675, 750, 820, 885, 950, 1000};
        auto r = lastResult();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->level, level);
        EXPECT_EQ(r->score, kScores[level]);
        EXPECT_EQ(r->stat, wins);
        EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
        const IQRealtimeDB::StatData expected{{"numberOfWinsTotal", wins}, {"numberOfLossesTotal", losses}};
        EXPECT_EQ(lastStats(kId), expected);
        const IQRealtimeDB::StatDescriptions descriptions{{"0-numberOfWinsTotal", "Total number of wins "},
                                                          {"1-numberOfLossesTotal", "Total number of losses "}};
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
};

TEST_F(Q27PlayTest, AFirstPlayRunsTheTutorialThenRacesUntilSixtySeconds) {
    Ref<Q27_GameController> g = startGame<Q27_GameController>(kId);
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->tutorialRuns());
    EXPECT_EQ(ui().topbarTimerText, "0");

    // Step 0: a 6 x 6 maze, the target 20 cells away, a rival that does not move.
    Ref<Q27_MazeGenerator> m = nextRound(g, {});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->width, 6);
    EXPECT_EQ(m->distance, 20);
    EXPECT_EQ(m->ghostSpeed, 0);
    EXPECT_TRUE(m->rotationSteps.empty());
    EXPECT_EQ(levelOf(*g), 2);
    EXPECT_EQ(g->gameTutorialController->currentTutorialComponentIndex, 0);
    // Holding a button for more than 2 s (into the start cell's outer wall) finishes it.
    keyDown(SDLK_LEFT);
    advance(2.3);
    keyUp(SDLK_LEFT);
    rt->stepUntil([&] { return !m->moving && !m->playerReturnFromWall; }, 60);
    EXPECT_EQ(g->tutorialStepID, 1);
    EXPECT_TRUE(logged("Hide current component"));
    EXPECT_EQ(m->visitedBlockPos.size(), 1u);  // the bounces left the trail as it was
    advance(2.1);
    EXPECT_EQ(g->gameTutorialController->currentTutorialComponentIndex, 1);
    const bool won = walkPath(m);
    if (!won) {
        ADD_FAILURE() << "runner " << runnerAt(*m).x << "," << runnerAt(*m).y << " done " << m->levelDone << " target at "
                      << m->cellCentre(m->shortestPath.back()).x << "," << m->cellCentre(m->shortestPath.back()).y;
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(g->tutorialStepID, 2);
    EXPECT_EQ(g->numberOfWinsTotal, 1);

    // Step 2: the rival walks at speed 1; the runner is first.
    m = nextRound(g, m);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ghostSpeed, 1);
    EXPECT_EQ(levelOf(*g), 2);
    // Its pop-up came 2 s after the target; the round's start shows it no second time.
    EXPECT_EQ(g->gameTutorialController->currentTutorialComponentIndex, 2);
    EXPECT_EQ(g->gameTutorialController->popUpsOnScreen(), 1);
    ASSERT_TRUE(walkPath(m));
    EXPECT_EQ(g->tutorialStepID, 3);

    // Step 3: no drawn turns, but the view turns round once the trail has four points.
    m = nextRound(g, m);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->rotationSteps.empty());
    EXPECT_TRUE(m->tutorialStep3Set);
    const std::vector<Vec2> path = m->shortestPath;
    for (size_t i = 1; i <= 3; ++i) moveOneCell(m, keyFor(path[i - 1], path[i]));
    EXPECT_EQ(m->cameraRotation, 180);
    advance(1.5);
    EXPECT_NEAR(std::abs(gameCamera()->transform()->eulerAngles().z - 180), 0, 2);
    ASSERT_TRUE(walkPath(m));  // the rest of the way (walkPath starts where the runner stands)
    EXPECT_EQ(g->tutorialStepID, 4);
    EXPECT_FALSE(g->tutorialRuns());
    EXPECT_EQ(engine::Prefs::getInt("game_tutorial_Rodada_Dovo", 0), 1);
    EXPECT_EQ(levelOf(*g), 3);
    EXPECT_EQ(g->numberOfWinsTotal, 3);
    EXPECT_EQ(g->numberOfLossesTotal, 0);

    // Normal rounds from level 3: one lost by waiting while there is time for it, the others
    // raced.
    Tally t{.wins = 3};
    bool lostOne = false;
    while (true) {
        m = nextRound(g, m);
        if (!m) break;
        const float walkSeconds = static_cast<float>(m->distance - 1) * 2 / m->ghostSpeed;
        const bool lose = !lostOne && g->time + walkSeconds + 2 < static_cast<float>(g->gameTime);
        if (!playRound(g, m, lose, t)) break;
        lostOne = lostOne || lose;
    }
    ASSERT_TRUE(expectOneHandOver(30));
    EXPECT_TRUE(lostOne);
    EXPECT_FALSE(g);  // the scene is gone
    expectResult(std::min(t.level, 15), t.wins, t.losses);

    // The next play has no tutorial.
    Ref<Q27_GameController> again = startGame<Q27_GameController>(kId);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->tutorialRuns());
}

TEST_F(Q27PlayTest, ASecondPlayHasNoTutorialAndStartsAtTheSavedLevel) {
    tutorialSeen();
    for (auto [saved, width, size] : {std::tuple{1, 4, 16.0f}, std::tuple{20, 12, 28.0f}}) {
        Ref<Q27_GameController> g = startGame<Q27_GameController>(kId, saved);
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->tutorialRuns());
        Ref<Q27_MazeGenerator> m = nextRound(g, {});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->width, width) << saved;
        EXPECT_FLOAT_EQ(gameCamera()->orthographicSize, size);
        scenes()->UnloadAddressable([] {});
        ASSERT_TRUE(waitForTransition());
    }
}

TEST_F(Q27PlayTest, RoundsWonAndLostByWaitingUntilTheTime) {
    tutorialSeen();
    Ref<Q27_GameController> g = startGame<Q27_GameController>(kId, 3);
    ASSERT_TRUE(g);
    Tally t;
    bool lose = false;
    Ref<Q27_MazeGenerator> m;
    while (true) {
        m = nextRound(g, m);
        if (!m) break;
        if (!playRound(g, m, lose, t)) break;
        EXPECT_EQ(playedCount(lose ? "Q27_Fail" : "Q27_Success"), lose ? t.losses : t.wins);
        // The timer stands still between rounds.
        const float timeAtEnd = g->time;
        advance(1.5);
        if (g && !g->playEnded()) {
            EXPECT_EQ(g->time, timeAtEnd);
        }
        lose = !lose;
    }
    ASSERT_TRUE(expectOneHandOver(30));
    EXPECT_GE(t.wins, 1);
    EXPECT_GE(t.losses, 1);
    expectResult(std::min(t.level, 15), t.wins, t.losses);
}

TEST_F(Q27PlayTest, EndScoresOfThePlaysThatEndOutsideTheTable) {
    // A play ending right after a win at 15 is stored and scored at 15.
    tutorialSeen();
    Ref<Q27_GameController> g = startGame<Q27_GameController>(kId, 15);
    ASSERT_TRUE(g);
    ASSERT_TRUE(nextRound(g, {}));
    g->roundEnded(true);
    EXPECT_EQ(levelOf(*g), 16);
    g->time = static_cast<float>(g->gameTime);
    ASSERT_TRUE(stepUntilGameOver(5));
    expectResult(15, 1, 0);
    EXPECT_EQ(lastResult()->score, 1000);

    // A play ending during the tutorial scores the level-2 entry.
    engine::Prefs::deleteKey("game_tutorial_Rodada_Dovo");
    Ref<Q27_GameController> t = startGame<Q27_GameController>(kId);
    ASSERT_TRUE(t);
    ASSERT_TRUE(nextRound(t, {}));
    ASSERT_TRUE(t->tutorialRuns());
    t->time = static_cast<float>(t->gameTime);
    ASSERT_TRUE(stepUntilGameOver(5));
    EXPECT_EQ(lastResult()->level, 2);
    EXPECT_EQ(lastResult()->score, 135);
}

TEST_F(Q27PlayTest, TheRivalFirstInTutorialStepTwoRepeatsTheStep) {
    Ref<Q27_GameController> g = startGame<Q27_GameController>(kId);
    ASSERT_TRUE(g);
    Ref<Q27_MazeGenerator> m = nextRound(g, {});
    ASSERT_TRUE(m);
    g->tutorialStepID = 1;  // step 0 is the held-buttons step; the race is the point here
    ASSERT_TRUE(walkPath(m));
    ASSERT_EQ(g->tutorialStepID, 2);

    m = nextRound(g, m);
    ASSERT_TRUE(m);
    waitForRival(m);
    EXPECT_FALSE(m->isSuccessful);
    EXPECT_TRUE(logged("Publish message to not done to pop up component."));
    EXPECT_EQ(g->tutorialStepID, 2);
    EXPECT_EQ(g->numberOfLossesTotal, 0);  // not counted
    EXPECT_EQ(g->currentNumberOfLosses, 0);

    m = nextRound(g, m);
    ASSERT_TRUE(m);
    EXPECT_EQ(levelOf(*g), 2);
    EXPECT_EQ(m->ghostSpeed, 1);
    EXPECT_EQ(g->gameTutorialController->currentTutorialComponentIndex, 2);
    EXPECT_EQ(g->gameTutorialController->popUpsOnScreen(), 1);
    ASSERT_TRUE(walkPath(m));
    EXPECT_EQ(g->tutorialStepID, 3);
}

TEST_F(Q27PlayTest, TheRunnerMovesCellByCellBouncesOffWallsAndTrimsItsTrail) {
    tutorialSeen();
    Ref<Q27_GameController> g = startGame<Q27_GameController>(kId, 3);
    ASSERT_TRUE(g);
    Ref<Q27_MazeGenerator> m = nextRound(g, {});
    ASSERT_TRUE(m);

    // The maze stands centred: cell (x, y) with its corner at (2x - width, 2y - height), the
    // walls open exactly where consecutive entries of the walk are neighbours.
    EXPECT_EQ(m->transform()->position(), (Vec3{0, 0, 0}));
    const int w = m->width;
    std::vector<std::vector<int>> open(static_cast<size_t>(w), std::vector<int>(static_cast<size_t>(w), 0));
    for (const auto& o : m->openings()) {
        const int x = static_cast<int>(o.from.x), y = static_cast<int>(o.from.y);
        open[static_cast<size_t>(x)][static_cast<size_t>(y)] |= 1 << o.direction;
        const int nx = x + (o.direction == 0) - (o.direction == 1), ny = y + (o.direction == 2) - (o.direction == 3);
        open[static_cast<size_t>(nx)][static_cast<size_t>(ny)] |= 1 << (o.direction ^ 1);
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < w; ++y) {
            Q27_Block* b = m->mazeArray[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
            ASSERT_TRUE(b);
            EXPECT_EQ(b->transform()->position(), (Vec3{2.0f * x - w, 2.0f * y - w, 0}));
            const int bits = open[static_cast<size_t>(x)][static_cast<size_t>(y)];
            EXPECT_EQ(!b->RightWall->activeSelf(), (bits & 1) != 0) << x << "," << y;
            EXPECT_EQ(!b->LeftWall->activeSelf(), (bits & 2) != 0) << x << "," << y;
            EXPECT_EQ(!b->UpWall->activeSelf(), (bits & 4) != 0) << x << "," << y;
            EXPECT_EQ(!b->DownWall->activeSelf(), (bits & 8) != 0) << x << "," << y;
        }
    }

    // Into the outer wall: back in its cell within the bounce, the trail as it was.
    const Vec3 start = runnerAt(*m);
    EXPECT_EQ(start, m->cellCentre({0, 0}));
    auto near = [](Vec3 a, Vec3 b) { return Vec3::distance(a, b) < 1e-4f; };
    pressControl(engine::GameObject::find("DownButton"));
    rt->stepUntil([&] { return m->playerReturnFromWall; }, 60);
    ASSERT_TRUE(m->playerReturnFromWall);
    releaseControl(engine::GameObject::find("DownButton"));
    step(static_cast<int>(0.1 * 60) + 3);
    EXPECT_FALSE(m->playerReturnFromWall);
    step(2);
    EXPECT_FALSE(m->moving);
    EXPECT_TRUE(near(runnerAt(*m), start));
    ASSERT_EQ(m->visitedBlockPos.size(), 1u);
    EXPECT_EQ(m->visitedBlockPos[0], start);

    // Along the path and back: a new cell adds a point, the cell just left removes it.
    const Vec2 first = m->shortestPath[1];
    moveOneCell(m, keyFor({0, 0}, first));
    EXPECT_TRUE(near(runnerAt(*m), m->cellCentre(first)));
    EXPECT_EQ(m->visitedBlockPos.size(), 2u);
    EXPECT_EQ(m->lineRenderer->positionCount(), 2);
    moveOneCell(m, keyFor(first, {0, 0}));
    EXPECT_TRUE(near(runnerAt(*m), start));
    EXPECT_EQ(m->visitedBlockPos.size(), 1u);
    EXPECT_EQ(m->lineRenderer->positionCount(), 1);

    // Two held buttons: the first of left, right, up, down moves.
    const bool towardsRight = first.x > 0;
    pressControl(engine::GameObject::find(towardsRight ? "RightButton" : "UpButton"), 0);
    pressControl(engine::GameObject::find("DownButton"), 1);
    if (towardsRight) pressControl(engine::GameObject::find("UpButton"), 2);
    rt->stepUntil([&] { return m->moving; }, 30);
    EXPECT_EQ(m->playerNextPos, m->cellCentre(first));
    releaseControl(engine::GameObject::find(towardsRight ? "RightButton" : "UpButton"), 0);
    releaseControl(engine::GameObject::find("DownButton"), 1);
    if (towardsRight) releaseControl(engine::GameObject::find("UpButton"), 2);
    rt->stepUntil([&] { return !m->moving; }, 60);
    EXPECT_TRUE(near(runnerAt(*m), m->cellCentre(first)));
}

} // namespace
