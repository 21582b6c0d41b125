#pragma once
// The harbour loaded through the app's core, as a play opens it: helpers to start the round
// at a level (with the intro skipped, as on a later play), to key codes on the Morse key as
// a finger would, and to read the round's parts.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/BoatController.h"
#include "games/Zevud_Eziroz/GameManager.h"
#include "games/Zevud_Eziroz/LevelBehaviour.h"
#include "games/Zevud_Eziroz/MorseController.h"
#include "games/Zevud_Eziroz/UIController.h"
#include "games/Zevud_Eziroz/ZevudEzirozScene.h"
#include "tests/support/GameHarness.h"

namespace qtest {

class ZevudRoundFixture : public GameHarness {
protected:
    using GameManager = Quorvel_VazozirorEvuv::GameManager;

    void SetUp() override {
        GameHarness::SetUp();
        Quorvel_VazozirorEvuv::ZevudEzirozScene::registerScene();
        engine::Random::seed(30);
    }

    // Loads the game with a saved level, lets `beforeRound` change the manager (its tiers),
    // and skips the intro: the round runs when this returns true.
    bool startRound(int32_t savedLevel, const std::function<void(GameManager&)>& beforeRound = {}) {
        setSavedLevel(GameManager::kGameId, savedLevel);
        engine::Prefs::setInt(GameManager::kIntroFlag, 1);
        if (!loadGame(GameManager::kGameId)) return false;
        manager = GameManager::Instance.get();
        if (!manager) return false;
        if (beforeRound) beforeRound(*manager);
        auto* ui = game<Quorvel_VazozirorEvuv::UIController>();
        if (!rt->stepUntil([&] { return ui->_skipButton->activeInHierarchy(); }, 900)) return false;
        tap(screenPointOf(ui->_skipButton.get()));
        level = game<Quorvel_VazozirorEvuv::LevelBehaviour>();
        fleet = game<Quorvel_VazozirorEvuv::BoatController>();
        morse = game<Quorvel_VazozirorEvuv::MorseController>();
        return manager->introEnded() && level && fleet && morse && level->_timerRunning;
    }

    // Every boat afloat holds still (for tests that are not about sailing).
    void anchorBoats() {
        for (Quorvel_VazozirorEvuv::Boat* b : fleet->boats()) b->MoveSpeed = 0;
    }

    // The Morse key as a finger presses it: a dot a short tap, a dash a hold past a second,
    // with a short pause after each symbol.
    void keySymbol(bool dash, int finger = 1) {
        holdControl(morse->gameObject(), dash ? 1.1 : 0.15, finger);
        advance(0.15);
    }
    void keyCode(const Quorvel_VazozirorEvuv::BoatCode& code, int finger = 1) {
        for (int i = code.Length - 1; i >= 0; --i) keySymbol(((code.Code >> i) & 1) != 0, finger);
    }

    // What the play handed over, once the game-over view shows: 100 points per docked boat,
    // the level, the headline statistic, and the three statistics in their order with their
    // descriptions.
    void expectHandedOver(int docked, int sunk, float secondsLeft, int32_t expectedLevel) {
        ASSERT_TRUE(stepUntilGameOver(10));
        auto result = lastResult();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->gameId, GameManager::kGameId);
        EXPECT_EQ(result->score, std::min(1000, 100 * docked));
        EXPECT_EQ(result->level, expectedLevel);
        EXPECT_EQ(result->stat, docked);
        EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
        auto stats = lastStats(GameManager::kGameId);
        ASSERT_EQ(stats.size(), 3u);
        EXPECT_EQ(stats[0].first, "numberOfBoatsDocked");
        EXPECT_EQ(std::get<int32_t>(stats[0].second), docked);
        EXPECT_EQ(stats[1].first, "numberOfBoatsSunk");
        EXPECT_EQ(std::get<int32_t>(stats[1].second), sunk);
        EXPECT_EQ(stats[2].first, "levelTime");
        EXPECT_EQ(std::get<float>(stats[2].second), secondsLeft);
        const IQRealtimeDB::StatDescriptions expected{{"0-numberOfBoatsDocked", "Number of boats docked"},
                                                      {"1-numberOfBoatsSunk", "Number of boats sunk"},
                                                      {"2-levelTime", "Time to complete the level"}};
        EXPECT_EQ(lastStatDescriptions(GameManager::kGameId), expected);
    }

    GameManager* manager = nullptr;
    Quorvel_VazozirorEvuv::LevelBehaviour* level = nullptr;
    Quorvel_VazozirorEvuv::BoatController* fleet = nullptr;
    Quorvel_VazozirorEvuv::MorseController* morse = nullptr;
};

} // namespace qtest
