// A real play through the shell shows in the Lab: its totals, its pie, the game's statistics
// and the recent-trends report.
#include "core/boot/QUtils.h"
#include "engine/core/Time.h"
#include "shell/lab/GameStatSelectorController.h"
#include "shell/lab/RecentGameTrends.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;

namespace {

class LabPlayTest : public LabFixture {};

TEST_F(LabPlayTest, APlayShowsInTheActivityTheGameStatisticsAndTheTrends) {
    const std::string game = "Math";
    giveDemoScene(game);
    ASSERT_TRUE(signIn());
    quiet();
    QManagers::QUTILS->setHowToPlayVideoWatched(game);
    // The device clock runs with the play, so that it lasts its seconds.
    engine::DeviceClock::followEngineTime(deviceMs - static_cast<int64_t>(engine::Time::unscaledTime * 1000));
    ui()->startSelectedGame(game);
    advance(1.6);
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    ASSERT_TRUE(waitForGame(game));
    ASSERT_TRUE(stepUntil([] { return engine::Engine::findObjectOfType<DemoTapGame>() == nullptr; }, 1800));
    ASSERT_TRUE(stepUntil([] { return ui()->GameOverParentView->activeSelf(); }, 900));
    closeBadgePopUp(120);
    ASSERT_TRUE(tapObject("HomeButton"));
    quiet();
    while (closeBadgePopUp()) quiet();

    ASSERT_TRUE(openSection("ActivityStatsButton"));
    settle();
    EXPECT_EQ(lab()->totalGamesCountText->text(), "1");
    EXPECT_EQ(lab()->lastFourWeeksGamesCountText->text(), "1");
    // Math is a problem-solving game: its minutes make the whole pie.
    EXPECT_FALSE(lab()->pieChartEmptyBlocker->activeSelf());
    EXPECT_FLOAT_EQ(lab()->pieChart->share(2), 1);

    ASSERT_TRUE(openSection("GameStatsButton"));
    GameStatSelectorController* math = nullptr;
    for (const auto& s : lab()->gameStatCreatedStatSelectors)
        if (s->GameModel.gameId == game) math = s.get();
    ASSERT_TRUE(math);
    EXPECT_EQ(math->gameLastPlayedText->text(), "Last Played : 06/01/2025");
    lab()->openGameCard(math->GameModel);
    EXPECT_EQ(lab()->totalPlaysCountDynamicText->text(), "1");

    ASSERT_TRUE(openReport(0));
    auto* trends = report<RecentGameTrends>(0);
    EXPECT_EQ(trends->createdObjects.size(), 1u);
    EXPECT_TRUE(trends->reportNotReadyPanel->activeSelf());
}

} // namespace
