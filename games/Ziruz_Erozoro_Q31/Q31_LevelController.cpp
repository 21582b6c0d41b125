/*
 * Runs the play session as two routines side by side: one spawns a wave of aliens, the other
 * counts the seconds and ends the game. StartGame() sets the positions and the level values before
 * starting them, since both the wave and its aliens read those values. After a wave,
 * controlLevelFlow() raises or keeps the level, refreshes the values through SetLevel() and starts
 * the next wave.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Alien.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"

using namespace engine;
using Q31::eQ31EnvironmentSoundStates;

int32_t Q31_LevelController::clampLevel(int32_t saved) { return std::clamp<int32_t>(saved, 1, kMaxLevel); }

void Q31_LevelController::StartGame() {
    if (started_) return;
    started_ = true;
    Q31_MainController* m = mc.get();
    if (m) m->playEnvironmentSoundState(eQ31EnvironmentSoundStates::GRILL_SOUND, false, true, 0.02f, 1);
    if (Q31_UIController* u = ui.get()) u->updateMonitorInfo();

    StartingPositions = {{0, 2400}, {800, 2400}, {1600, 2200}};
    // Integer division: with the space 1920 high, 1920 / 7 gives 274, so an alien's booth point
    // lies 274 units above its window's spot in y.
    boothOffSet = static_cast<int32_t>(Q31_MainController::kSpaceHeight) / 7;
    BoothPositions.clear();
    // The main controller must have filled Spots by now; otherwise no booths exist and
    // spawnAlien() returns without making an alien.
    if (m)
        for (int i = 0; i < Q31_MainController::kWindowCount && i < static_cast<int>(m->Spots.size()); ++i)
            BoothPositions.push_back({m->Spots[static_cast<size_t>(i)].x, m->Spots[static_cast<size_t>(i)].y + static_cast<float>(boothOffSet)});
    LeavePositions = {{-1500, 2700}, {0, 2700}, {1500, 2700}};

    SetLevel();
    startRoutine(spawnNextWave());
    startRoutine(startTimer());
}

void Q31_LevelController::SetLevel() {
    // Clamped before use because level indexes the 11-entry tables, here and in timesUp().
    level = clampLevel(level);
    numberOfCorrectOrdersCurrentLevel = 0;
    currentOrderTimeLimit = levelOrderLimits[static_cast<size_t>(level)];
    numberOfAliensAtCurrentLevel = std::min<int32_t>(level, 3);
    if (Q31_MainController* m = mc.get()) m->_level = level;
}

Routine Q31_LevelController::spawnNextWave() {
    ++waves_;
    if (Q31_UIController* u = ui.get()) u->updateMonitorInfo();
    aliens.clear();
    OccupiedBoothPositions.clear();
    for (int32_t i = 0; i < numberOfAliensAtCurrentLevel; ++i) {
        spawnAlien();
        ++numberOfAliensAlive;
        auto wait = seconds(randomTimeBetweenSpawns);
        co_await wait;
    }
}

void Q31_LevelController::spawnAlien() {
    if (!AlienInstance || StartingPositions.empty() || BoothPositions.empty() || LeavePositions.empty()) return;
    const int look = Random::range(0, numberOfAlienTypes);
    const Vec2 start = StartingPositions[static_cast<size_t>(Random::range(0, static_cast<int>(StartingPositions.size())))];
    Vec2 booth = BoothPositions[0];
    // A wave never has more aliens than booths, so a free booth is found; the draws are
    // bounded all the same.
    for (int tries = 0; tries < 1000; ++tries) {
        booth = BoothPositions[static_cast<size_t>(Random::range(0, static_cast<int>(BoothPositions.size())))];
        // Exact comparison works because the occupied points are unchanged copies of
        // BoothPositions entries.
        if (std::find(OccupiedBoothPositions.begin(), OccupiedBoothPositions.end(), booth) == OccupiedBoothPositions.end()) break;
    }
    const Vec2 leave = LeavePositions[static_cast<size_t>(Random::range(0, static_cast<int>(LeavePositions.size())))];

    Q31_Alien* a = AlienInstance(alienParent.get());
    if (!a) return;
    a->mc = mc;
    a->lc = Ref<Q31_LevelController>(this);
    a->ui = ui;
    a->setAlienSprite(look);
    a->setVectors(start, booth, leave);
    a->boothYOffset = boothOffSet;
    a->orderTimer = currentOrderTimeLimit;
    OccupiedBoothPositions.push_back(booth);
    aliens.emplace_back(a);
}

// A wave counts as served when every alien in it got a correct order: 1 at level 1, 2 at level 2,
// 3 from level 3 on. At level 5, two correct orders out of three repeat level 5; three lead to
// level 6. Level 10 stays at 10.
void Q31_LevelController::controlLevelFlow() {
    const bool served = (numberOfAliensAtCurrentLevel <= 2 && numberOfCorrectOrdersCurrentLevel == level) ||
                        numberOfCorrectOrdersCurrentLevel == 3;
    if (served) level = std::clamp<int32_t>(level + 1, 1, kMaxLevel);
    SetLevel();
    startRoutine(spawnNextWave());
}

Routine Q31_LevelController::startTimer() {
    if (Q31_MainController* m = mc.get()) m->SetInGameTopbarTimerStatus(true);
    while (true) {
        if (time < gameTime) {
            // Counts up before waiting, so the bar shows 1 at once. With gameTime 120, the value
            // 120 is shown for its full second and timesUp() follows after 120 waits.
            time += 1;
            if (Q31_MainController* m = mc.get()) m->SetTimerText(std::to_string(static_cast<int>(time)));
            auto wait = seconds(1);
            co_await wait;
        } else {
            timesUp();
            co_return;
        }
    }
}

void Q31_LevelController::timesUp() {
    // The score is the table value of the level reached, not a sum over the waves.
    score = levelPoints[static_cast<size_t>(clampLevel(level))];
    if (Q31_MainController* m = mc.get()) m->handleGameOver(score);
}
