// A whole play of "A_Way_To_Home" from the loading scene: each trial waits for the memorise
// time, reads the hidden route and the obstacles from the grid and drags a path from the
// fox to the cubs; some paths are free, one runs into an obstacle and one into water.
#include "tests/games/A_Way_To_Home/AWayToHomeFixture.h"

namespace awth_test {
namespace {

// The test keeps its own level, score and win counts and compares them with the manager after each
// trial. A success adds ten times the level just played and then raises the level; a failure
// lowers the level and leaves the score alone. From level 6, a success gives 60 points and level
// 7, and a failure after it goes back to level 6 with 60 points.
TEST_F(AWayToHomeFixture, AWholePlayOfFiveTrialsToTheGameOverView) {
    constexpr int32_t kStartLevel = 6;
    GameManager* manager = startPlay(kStartLevel);
    ASSERT_TRUE(manager);
    UIController* ui = manager->ui();
    ASSERT_TRUE(ui);

    int32_t level = kStartLevel, score = 0, wins = 0, losses = 0;
    bool bumpedObstacle = false, bumpedWater = false;
    for (int trial = 0; trial < 5; ++trial) {
        ASSERT_TRUE(waitForDrawing()) << "trial " << trial;
        // Each trial has a new level, so the grid and its tiles are fetched again after the wait
        // and not kept from the trial before.
        GridController* g = grid();
        ASSERT_EQ(manager->PlayerLevel, level);
        EXPECT_TRUE(ui->_levelText->text() == "Level: " + std::to_string(level));

        // A wrong path on purpose while one of each kind is still to come.
        std::vector<GridTile*> path;
        bool intendWater = false;
        for (GridTile* t : tiles(*g)) {
            if (!t->HasObstacle()) continue;
            const bool water = t->HasWater();
            // Each kind of obstacle is hit once at most, so no more than two of the five trials
            // fail.
            if ((water && bumpedWater) || (!water && bumpedObstacle)) continue;
            if (trial == 0 && !water) continue;  // the first trial succeeds
            path = pathInto(*g, t);
            if (!path.empty()) {
                intendWater = water;
                break;
            }
        }
        // An empty path means that no wanted obstacle could be reached, and the trial then takes
        // the free route.
        const bool intendSuccess = path.empty();
        if (intendSuccess) path = freePath(*g);
        // Read before drawing, because the wait below looks for exactly one more trial than this.
        const int before = manager->TrialCount();
        drawPath(path);
        EXPECT_TRUE(g->_foxMoving || !g->Interactable());
        ASSERT_TRUE(rt->stepUntil([&] { return manager->TrialCount() == before + 1; }, 900)) << "trial " << trial;
        if (intendSuccess) {
            // The score uses the level before it is raised.
            score += 10 * level;
            ++level;
            ++wins;
            EXPECT_TRUE(ui->_successPanel->activeSelf());
            EXPECT_TRUE(ui->_goodJobSprite->gameObject()->activeSelf());
        } else {
            --level;
            ++losses;
            (intendWater ? bumpedWater : bumpedObstacle) = true;
            EXPECT_TRUE(ui->_failPanel->activeSelf());
            // Both kinds of failure share the panel; only the image tells them apart.
            EXPECT_EQ(ui->_waterSprite->gameObject()->activeSelf(), intendWater);
            EXPECT_EQ(ui->_crashSprite->gameObject()->activeSelf(), !intendWater);
        }
        EXPECT_EQ(manager->Score(), score);
        EXPECT_EQ(ui->_scoreText->text(), "Score: " + std::to_string(score));
        EXPECT_EQ(ui->_trialText->text(), "Trial: " + std::to_string(trial + 1) + "/5");
    }
    EXPECT_TRUE(bumpedObstacle);
    EXPECT_TRUE(bumpedWater);
    EXPECT_GE(wins, 2);
    // Read while the manager still exists, to compare with the reported time after the game has
    // been unloaded.
    const float levelTime = manager->currentLevel()->LevelTimer;
    EXPECT_GT(levelTime, 0.0f);

    ASSERT_TRUE(stepUntilGameOver(10));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, score);
    // The reported level already includes the change made by the fifth trial.
    EXPECT_EQ(result->level, level);
    EXPECT_EQ(result->stat, 5);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 4u);
    // The values are variants, which are equal only when they hold the same type, hence the
    // explicit int32_t. The order matters too, as each entry is checked by its position.
    EXPECT_EQ(stats[0], (std::pair<std::string, IQRealtimeDB::StatValue>{"trialCount", int32_t(5)}));
    EXPECT_EQ(stats[1].first, "levelTime");
    ASSERT_TRUE(std::holds_alternative<float>(stats[1].second));
    EXPECT_FLOAT_EQ(std::get<float>(stats[1].second), levelTime);
    EXPECT_EQ(stats[2], (std::pair<std::string, IQRealtimeDB::StatValue>{"numberOfCorrectAnswers", int32_t(wins)}));
    EXPECT_EQ(stats[3], (std::pair<std::string, IQRealtimeDB::StatValue>{"numberOfWrongAnswers", int32_t(losses)}));
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    // The numbered keys give an order of their own: levelTime is second among the values but last
    // here.
    const IQRealtimeDB::StatDescriptions expected = {{"0-trialCount", "Number of questions"},
                                                     {"1-numberOfCorrectAnswers", "Number of correct answers given"},
                                                     {"2-numberOfWrongAnswers", "Number of wrong answers given"},
                                                     {"3-levelTime", "Time to complete the level"}};
    EXPECT_EQ(descriptions, expected);
    // The scene is gone after the game over, so `manager`, `ui` and other raw pointers into it
    // must not be used from here on.
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(AudioController::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

} // namespace
} // namespace awth_test
