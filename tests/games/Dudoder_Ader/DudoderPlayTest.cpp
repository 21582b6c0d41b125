// The play: the intro by the video's time, the top-bar timer, the records over many tries,
// the ending by the end video, and a whole round from the loading scene to the game-over view
// with scripted tilts.
#include <cmath>
#include <limits>

#include "engine/video/VideoPlayer.h"
#include "games/Dudoder_Ader/DescentLevels.h"
#include "tests/games/Dudoder_Ader/DudoderHarness.h"

namespace dudoder_test {
namespace {

class DudoderPlayTest : public DudoderHarness {
protected:
    static AudioController* audio() { return dynamic_cast<AudioController*>(manager()->_audioController.get()); }
    // Steps until the predicate holds; the simulated seconds that took (-1: never).
    double secondsUntil(const std::function<bool()>& pred, double maxSeconds = 30) {
        const double from = Time::time;
        if (!rt->stepUntil(pred, static_cast<int>(maxSeconds * 60))) return -1;
        return Time::time - from;
    }
    // Steers the cube towards the gap of the platform under it (the shorter way, across the
    // screen's edge if need be) for the given seconds.
    void steerTowardsGaps(double seconds) {
        const double until = Time::time + seconds;
        const float width = 2 * cube()->_screenSizeX * cube()->transform()->parent()->lossyScale().x;
        while (Time::time < until && !cube()->Dead()) {
            const float bottom = cube()->VerticalPosition() - 0.5f;
            const Platform* below = nullptr;
            for (const auto& p : level()->Platforms())
                if (p && p->transform()->position().y < bottom) {
                    below = p.get();
                    break;
                }
            float dx = below ? below->Gap()->position().x - cubeAt().x : 0;
            if (std::fabs(dx) > width / 2) dx -= std::copysign(width, dx);
            tiltTowards(std::fabs(dx) < 0.15f ? 0 : std::clamp(dx * 0.6f, -0.5f, 0.5f));
        }
        tiltTowards(0);
    }
};

TEST_F(DudoderPlayTest, TheIntroRunsByTheVideosTimeAndLoadsTheRoundAtNinetyFivePercent) {
    startPlay();
    VideoPlayer* video = manager()->_introVideo.get();
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->length(), kIntroSeconds);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_FALSE(ui().topbarTimerVisible);  // hidden in CustomStart
    const double started = Time::time - video->time();
    AudioController* a = audio();
    ASSERT_TRUE(rt->stepUntil([&] { return a->IntroSource()->isPlaying(); }, 60));
    EXPECT_NEAR(Time::time - started, 0.1, 1.5 * kFrame);
    ASSERT_TRUE(rt->stepUntil([&] { return a->ThemeSource()->isPlaying(); }, 120));
    EXPECT_NEAR(Time::time - started, 0.4 * kIntroSeconds, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(a->ThemeSource()->volume(), 1);
    EXPECT_FALSE(a->AmbientSource()->isPlaying());
    EXPECT_FALSE(level()->Platforms().size());
    ASSERT_TRUE(rt->stepUntil([&] { return manager()->Started(); }, 120));
    EXPECT_NEAR(Time::time - started, 0.95 * kIntroSeconds, 1.5 * kFrame);
    EXPECT_TRUE(video->isPaused());
    EXPECT_TRUE(a->AmbientSource()->isPlaying());
    EXPECT_FLOAT_EQ(a->ThemeSource()->volume(), 0.7f);
    EXPECT_TRUE(ui().topbarTimerVisible);
    EXPECT_EQ(level()->Platforms().size(), 7u);
    EXPECT_TRUE(cube()->Started());
    // The intro panel slides up out of the view in 0.2 s and is hidden there; no skip button
    // ever showed.
    UIController* u = gameUi();
    GameObject* panel = u->_introPanel.get();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(u->_skipButton->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return !panel->activeSelf(); }, 1), 0.2, 1.5 * kFrame);
    const float half = RectTransform::of(panel->parent())->rect().height / 2;
    EXPECT_FLOAT_EQ(RectTransform::of(panel)->anchoredPosition().y, 1.12f * half);
    EXPECT_FALSE(u->ReplayButtonActive());
    EXPECT_FALSE(u->_endGamePanel->activeSelf());
    // The round's frame starts 0.6 s after the load.
    EXPECT_NEAR(secondsUntil([&] { return level()->Moving(); }, 2), 0.6 - 0.2, 1.5 * kFrame);
    EXPECT_EQ(playedCount("DudoderAder_Intro_Chime"), 1);
}

TEST_F(DudoderPlayTest, TheTopBarCountsTheRoundsWholeSeconds) {
    untilMoving();
    cube()->_meltRate = 0;
    level()->_deathTrigger->setActive(false);
    EXPECT_EQ(ui().topbarTimerText, "0");
    for (double at : {0.5, 1.02, 2.6, 4.1}) {
        const double moving = Time::time - level()->Timer();
        advance(at - (Time::time - moving));
        EXPECT_EQ(ui().topbarTimerText, std::to_string(static_cast<int>(std::floor(level()->Timer())))) << at;
    }
    EXPECT_EQ(ui().topbarTimerText, "4");
}

TEST_F(DudoderPlayTest, TheRecordsKeepTwentyTriesAndTheHighScore) {
    Prefs::setInt(GameManager::kLastScoreKey, 70);
    untilMoving();
    GameManager* m = manager();
    LevelBehaviour* l = level();
    EXPECT_EQ(m->LastScore(), 70);
    float average = 0;
    int32_t high = 0;
    for (int i = 1; i <= 25; ++i) {
        const int32_t score = i % 5 == 0 ? 40 * i : 10 * i;
        l->setScore(score);
        m->Finish();
        const int32_t count = std::min(i, 20);
        average = count == 1 ? static_cast<float>(score) : (average * static_cast<float>(count - 1) + score) / count;
        high = std::max(high, score);
        EXPECT_EQ(Prefs::getInt(GameManager::kRecordCountKey), count) << i;
        EXPECT_EQ(m->RecordCount(), count);
        EXPECT_FLOAT_EQ(Prefs::getFloat(GameManager::kAverageKey), average) << i;
        EXPECT_FLOAT_EQ(m->AverageScore(), average);
        EXPECT_EQ(Prefs::getInt(GameManager::kLastScoreKey), score);
        EXPECT_EQ(m->HighScore(), high);
    }
    // The last score in memory stays what this play started with; the next wake reads it.
    EXPECT_EQ(m->LastScore(), 70);
    EXPECT_EQ(high, 1000);
    const auto values = m->StatValues();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(std::get<int32_t>(values[0].second), 1000);
    EXPECT_FLOAT_EQ(std::get<float>(values[1].second), average);
    EXPECT_EQ(m->statDescriptions[1].second, "Average score over the last 20 tries");
}

TEST_F(DudoderPlayTest, TheEndPlaysTheEndVideoAndTheGameIsOverAfterItsLength) {
    untilMoving();
    GameManager* m = manager();
    LevelBehaviour* l = level();
    AudioController* a = audio();
    VideoPlayer* end = m->_endVideo.get();
    ASSERT_TRUE(end);
    EXPECT_DOUBLE_EQ(end->length(), kEndSeconds);
    l->setScore(12345);  // as if the cube had gone deep
    cube()->setMeltAmount(1);
    ASSERT_TRUE(rt->stepUntil([&] { return l->_finished; }, 5));
    // The death: the records, the theme stopped, the finish sound, the end video on its first frame.
    EXPECT_FALSE(ui().topbarTimerVisible);
    EXPECT_FALSE(a->ThemeSource()->isPlaying());
    EXPECT_TRUE(a->FinishSource()->isPlaying());
    EXPECT_TRUE(end->isPaused());
    EXPECT_DOUBLE_EQ(end->time(), 0);
    EXPECT_EQ(m->HighScore(), 12345);
    EXPECT_FALSE(gameUi()->_endGamePanel->activeSelf());
    EXPECT_FALSE(lastResult());
    // The cube leaves the view: the end panel, the end video, the result.
    ASSERT_TRUE(rt->stepUntil([&] { return l->Ended(); }, 300));
    const double endedAt = Time::time;
    EXPECT_TRUE(gameUi()->_endGamePanel->activeSelf());
    EXPECT_FALSE(gameUi()->ReplayButtonActive());
    EXPECT_EQ(gameUi()->_endScoreText->text(), "12345");
    EXPECT_TRUE(end->isPlaying());
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, 1234);  // 12345 / 10, no upper bound
    EXPECT_EQ(lastResult()->level, DescentLevels::kLast);
    EXPECT_EQ(lastResult()->stat, 12345);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    ASSERT_TRUE(rt->stepUntil([&] { return a->EndSource()->isPlaying(); }, 60));
    EXPECT_NEAR(Time::time - endedAt, 0.5, 1.5 * kFrame);
    ASSERT_TRUE(rt->stepUntil([&] { return !end->isPlaying(); }, 300));
    EXPECT_NEAR(Time::time - endedAt, 0.99 * kEndSeconds, 1.5 * kFrame);
    EXPECT_FALSE(m->gameOverStarted());
    ASSERT_TRUE(rt->stepUntil([&] { return m->gameOverStarted(); }, 60));
    EXPECT_NEAR(Time::time - endedAt, kEndSeconds, 1.5 * kFrame);
    EXPECT_FALSE(m->_introVideo->isPlaying());
    EXPECT_FALSE(end->isPlaying());
    ASSERT_TRUE(stepUntilGameOver(30));
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
}

TEST_F(DudoderPlayTest, ALowScoreSubmitsItsTenthRoundedDown) {
    untilMoving();
    cube()->setMeltAmount(1);
    ASSERT_TRUE(rt->stepUntil([&] { return level()->_finished; }, 5));
    level()->setScore(9);  // the score of the try (it stands still once the cube has died)
    ASSERT_TRUE(stepUntilGameOver(30));
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, 0);
    EXPECT_EQ(lastResult()->level, 1);
}

TEST_F(DudoderPlayTest, AWholeRoundFromTheLoadingSceneToTheGameOverView) {
    // Three earlier tries on this device.
    Prefs::setInt(GameManager::kRecordCountKey, 3);
    Prefs::setInt(GameManager::kHighScoreKey, 900);
    Prefs::setInt(GameManager::kLastScoreKey, 400);
    Prefs::setFloat(GameManager::kAverageKey, 500);
    setSavedLevel(GameManager::kGameId, 7);  // the saved level is not used
    startPlay();
    EXPECT_EQ(manager()->PlayerLevel, 1);
    ASSERT_TRUE(rt->stepUntil([&] { return manager()->Started(); }, 600));
    LevelBehaviour* l = level();
    EXPECT_TRUE(l->_recordLine->activeSelf());
    EXPECT_TRUE(l->_averageLine->activeSelf());
    EXPECT_TRUE(l->_lastScoreLine->activeSelf());

    // Steer through the gaps for a while, then let the cube melt and die.
    steerTowardsGaps(9);
    ASSERT_TRUE(rt->stepUntil([&] { return l->Ended(); }, 60 * 30));
    const int32_t score = l->Score();
    const float time = l->Timer();
    const double endedAt = Time::time;
    EXPECT_GT(score, 600);  // the cube went down several platforms
    EXPECT_EQ(l->_scoreText->text(), std::to_string(score));
    printf("whole round: depth %d in %.1f s\n", score, time);
    const int32_t high = std::max(900, score);
    const float average = (500.0f * 3 + static_cast<float>(score)) / 4;

    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, score / 10);
    EXPECT_EQ(lastResult()->level, std::clamp(score / 1000 + 1, 1, 11));
    EXPECT_EQ(lastResult()->stat, high);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    EXPECT_EQ(Prefs::getInt(GameManager::kRecordCountKey), 4);
    EXPECT_EQ(Prefs::getInt(GameManager::kHighScoreKey), high);
    EXPECT_EQ(Prefs::getInt(GameManager::kLastScoreKey), score);
    EXPECT_FLOAT_EQ(Prefs::getFloat(GameManager::kAverageKey), average);

    ASSERT_TRUE(stepUntilGameOver(30));
    EXPECT_GE(Time::time - endedAt, kEndSeconds);
    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].first, "highScore");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), high);
    EXPECT_EQ(stats[1].first, "averageScore");
    EXPECT_FLOAT_EQ(std::get<float>(stats[1].second), average);
    EXPECT_EQ(stats[2].first, "lastScore");
    EXPECT_EQ(std::get<int32_t>(stats[2].second), score);
    EXPECT_EQ(stats[3].first, "levelTime");
    EXPECT_FLOAT_EQ(std::get<float>(stats[3].second), time);
    const auto descriptions = lastStatDescriptions(GameManager::kGameId);
    const IQRealtimeDB::StatDescriptions expected = {{"0-highScore", "High score"},
                                                     {"1-averageScore", "Average score over the last 20 tries"},
                                                     {"2-lastScore", "Recent score"},
                                                     {"3-levelTime", "Recent time"}};
    EXPECT_EQ(descriptions, expected);
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);

    // The next play reads the records at its wake.
    startPlay();
    EXPECT_EQ(manager()->RecordCount(), 4);
    EXPECT_EQ(manager()->LastScore(), score);
    EXPECT_FLOAT_EQ(manager()->AverageScore(), average);
    EXPECT_EQ(manager()->HighScore(), high);
}

} // namespace
} // namespace dudoder_test
