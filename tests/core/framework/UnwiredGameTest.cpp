// A game without a game id (opened from the developer launcher, never running the framework's
// start-up) ends through the same calls as a wired one: its result is not stored anywhere and
// it returns to the home view.
#include "core/framework/BaseGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/GameHarness.h"

namespace {

class UnwiredGame : public BaseGameManager {};

class UnwiredGameTest : public qtest::GameHarness {};

TEST_F(UnwiredGameTest, ItsResultIsNotStoredAndItReturnsHome) {
    engine::SceneManager::registerAddress("UnwiredGame", [](engine::Scene&) {
        engine::GameObject::create("UnwiredGame")->addComponent<UnwiredGame>();
    });
    ASSERT_TRUE(loadGame("UnwiredGame"));
    UnwiredGame* g = game<UnwiredGame>();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->baseOperationsDone());
    int completed = 0;
    QManagers::QSCRM->OnGameComplete.add([&] { ++completed; });

    g->gameScoreViewModel.score = 321;
    g->SubmitScore(g->gameScoreViewModel, g->gameScoreConfigModel, eGameOverStatus::GAMEOVER);
    g->GameOver();
    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnReturnToHomeScreen") > 0; }, 60 * 10));
    ASSERT_TRUE(waitForTransition());
    step(30);

    EXPECT_TRUE(logged("A result without a game id is not saved (score 321)"));
    for (const char* save : {"saveQPS", "saveGameScore", "saveCalculatedComparisionScore", "saveGameLengthAsync",
                             "saveCognitiveLengthAsync", "saveStat"})
        EXPECT_EQ(db().count(save), 0) << save;
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 0);
    EXPECT_FALSE(gameScene("UnwiredGame"));
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, 321);
    EXPECT_TRUE(lastResult()->gameId.empty());
}

} // namespace
