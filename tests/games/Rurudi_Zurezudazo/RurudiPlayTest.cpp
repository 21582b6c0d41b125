// Whole plays of "Rurudi_Zurezudazo" from the loading scene: the first play's intro with
// its sound, a round played by taps read from the berths (right services, one wrong service,
// one request ignored, a power-up once the meter allows it), the result handed to the
// framework and the database, and a later play that skips the intro.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/prefs/Prefs.h"
#include "engine/video/VideoPlayer.h"
#include "tests/games/Rurudi_Zurezudazo/RurudiHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_RurudiZurezudazo;

class RurudiPlay : public qtest::RurudiHarness {};

TEST_F(RurudiPlay, AWholeRoundFromTheLoadingSceneToTheGameOverView) {
    constexpr int32_t kStartLevel = 3;
    setSavedLevel(GameManager::kGameId, kStartLevel);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    manager = GameManager::Instance.get();
    ASSERT_TRUE(manager);

    // The first play's intro: no skip button, the theme and the intro sound, then the round
    // after the clip's length and the sound's lead.
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introRunning(); }, 900));
    EXPECT_EQ(manager->PlayerLevel, kStartLevel);
    const double introFrom = Time::time;
    panels = game<UIController>();
    bool skipShown = false;
    ASSERT_TRUE(rt->stepUntil([&] {
        skipShown = skipShown || panels->_skipButton->activeInHierarchy();
        return manager->introEnded();
    }, 900));
    EXPECT_FALSE(skipShown);
    EXPECT_NEAR(Time::time - introFrom, manager->_videoPlayer->length() + 0.05, 0.05);
    EXPECT_EQ(playedCount("Rurudi_HarbourTheme"), 1);
    EXPECT_EQ(playedCount("Rurudi_IntroMelody"), 1);
    EXPECT_EQ(playedCount("Rurudi_HarbourWaterAmbient"), 1);
    EXPECT_EQ(Prefs::getInt(GameManager::kIntroFlag, 0), 1);

    level = game<LevelBehaviour>();
    ASSERT_FALSE(level->_finished);
    // The harbour shows its own timer: the shell's stays hidden.
    EXPECT_FALSE(ui().topbarTimerVisible);
    std::set<const Request*> handled;
    int requestsSeen = 0, wrongs = 0, ignored = 0, sentOff = 0;
    bool poweredUp = false;
    int frames = 0;
    while (!level->_finished && frames++ < 60 * 90) {
        bool acted = false;
        for (const auto& ref : level->_ports) {
            Port* port = ref.get();
            Request* request = port->CurrentRequest();
            if (port->State == PortState::WaitingRequest && request && !handled.count(request)) {
                handled.insert(request);
                ++requestsSeen;
                if (requestsSeen == 5) {  // left to run out on purpose
                    ++ignored;
                    continue;
                }
                tapControl(port->_requestBubble->gameObject());
                const bool wrong = requestsSeen == 3;
                tapControl(serviceButton(wrong ? otherService(request->Type) : request->Type));
                wrongs += wrong;
                acted = true;
                break;
            }
            Boat* boat = port->CurrentBoat.get();
            if (port->State == PortState::WaitingLeave && boat && boat->Finished && !boat->Left) {
                if (sentOff % 2) tapBoat(boat);
                else tapControl(port->_waitingBubble.get());
                ++sentOff;
                acted = true;
                break;
            }
        }
        if (acted) continue;
        if (!poweredUp && hud()->_powerUpButtons[0]->activeSelf()) {
            const float meter = hud()->PowerUpAmount();
            tapControl(hud()->_powerUpButtons[0].get());
            EXPECT_FLOAT_EQ(level->scoreMultiplier(), 2);
            EXPECT_NEAR(hud()->PowerUpAmount(), meter - HUDPanel::Cost(PowerUpType::Score), 1e-5f);
            poweredUp = true;
            continue;
        }
        step();
    }
    ASSERT_TRUE(level->_finished);
    const double finishedAt = Time::time;
    const int satisfied = level->boatsSatisfied(), upset = level->boatsUpset();
    EXPECT_TRUE(poweredUp);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(ignored, 1);
    EXPECT_EQ(satisfied, sentOff);
    EXPECT_EQ(upset, wrongs + ignored);
    EXPECT_GT(satisfied, 8);
    EXPECT_GT(level->Score(), 100 * satisfied);  // the Score power-up doubled some gains

    // At the end every boat stops, every request is cleared, the end panel replaces the
    // service panel.
    for (const auto& b : level->boats()) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->stopped());
        EXPECT_FALSE(b->agent()->enabled());
    }
    for (const auto& p : level->_ports) EXPECT_EQ(p->CurrentRequest(), nullptr);
    EXPECT_TRUE(panels->_endGamePanel->activeSelf());
    EXPECT_FALSE(panels->_servicePanel->activeSelf());
    EXPECT_EQ(panels->_endTitle->text(), "Harbour closed");

    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_GE(Time::time - finishedAt, 1.0);
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, std::min(1000, 50 * satisfied));
    EXPECT_EQ(result->level, kStartLevel + satisfied / 2 - upset);
    EXPECT_EQ(result->stat, satisfied);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].first, "numberOfBoatsSatisfied");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), satisfied);
    EXPECT_EQ(stats[1].first, "numberOfBoatsUpset");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), upset);
    EXPECT_EQ(stats[2].first, "levelTime");
    EXPECT_EQ(std::get<float>(stats[2].second), 0.0f);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 3u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfBoatsSatisfied", "Number of boats satisfied"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfBoatsUpset", "Number of boats upset"}));
    EXPECT_EQ(descriptions[2], (std::pair<std::string, std::string>{"2-levelTime", "Time to complete the level"}));
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

TEST_F(RurudiPlay, ALaterPlaySkipsTheIntroWhileTheVideoRunsOnAndStoresTheLevelUnclamped) {
    Prefs::setInt(GameManager::kIntroFlag, 1);
    setSavedLevel(GameManager::kGameId, 30);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    manager = GameManager::Instance.get();
    panels = game<UIController>();
    ASSERT_TRUE(rt->stepUntil([&] { return panels->_skipButton->activeInHierarchy(); }, 900));
    tapControl(panels->_skipButton.get());
    ASSERT_TRUE(manager->introEnded());
    level = game<LevelBehaviour>();
    EXPECT_FALSE(level->_finished);
    EXPECT_FALSE(panels->_introPanel->activeSelf());
    EXPECT_TRUE(manager->_videoPlayer->isPlaying());
    EXPECT_EQ(manager->PlayerLevel, 30);
    // The first spawn brings the level into 1..25; a level that passes 25 again is stored as it is.
    ASSERT_TRUE(rt->stepUntil([&] { return !level->boats().empty(); }, 200));
    EXPECT_EQ(manager->PlayerLevel, 25);
    manager->PlayerLevel = 27;
    level->setTimer(0);
    ASSERT_TRUE(stepUntilGameOver(10));
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->level, 27);
    EXPECT_EQ(lastResult()->score, 0);
}

} // namespace
