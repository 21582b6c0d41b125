#pragma once
// A play of the forest in its scene: the game loaded at a saved level, waits for the
// player's turn, and taps on the mushrooms on the frames that match a sequence's times.
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Rhythm_Of_Forest/GameManager.h"
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"
#include "games/Rhythm_Of_Forest/RhythmOfForestScene.h"
#include "games/Rhythm_Of_Forest/UIController.h"
#include "tests/support/GameHarness.h"

namespace qtest {

class RotfHarness : public GameHarness {
protected:
    using GameManager = Quorvel_rotf::GameManager;
    using LevelBehaviour = Quorvel_rotf::LevelBehaviour;
    using SequenceElement = Quorvel_rotf::SequenceElement;

    void SetUp() override {
        GameHarness::SetUp();
        Quorvel_rotf::RhythmOfForestScene::registerScene();
        engine::Random::seed(40);
    }

    void loadAt(int32_t savedLevel) {
        setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        manager = game<GameManager>();
        ASSERT_TRUE(manager);
        level = manager->_round.get();
        ASSERT_TRUE(level);
    }
    // Steps until the player may tap (the demonstration over).
    bool waitForTurn(double seconds = 30) {
        return rt->stepUntil([&] { return level->PlayersTurn(); }, static_cast<int>(seconds * 60));
    }
    // Steps until the next trial's demonstration has started (or the play is over).
    bool waitForNextTrial(int trialsDone, double seconds = 30) {
        return rt->stepUntil([&] { return manager->TrialCount() >= trialsDone && level->_sequencePlaying; },
                             static_cast<int>(seconds * 60));
    }
    engine::Vec2 mushroomPoint(int index) const {
        return screenPointOf(level->_mushroomController->_mushrooms[static_cast<size_t>(index)]->gameObject());
    }
    // Taps the mushrooms of `taps` with each tap's time counted from the first tap, on the
    // first frame whose tap timer reaches it (plus `lateBy` seconds).
    void tapSequence(const std::vector<SequenceElement>& taps) {
        for (size_t i = 0; i < taps.size(); ++i) {
            if (i > 0) {
                const float want = taps[i].Time;
                rt->stepUntil([&] { return level->_timer + engine::Time::fixedDeltaTime * 0.5f >= want; }, 600);
            }
            tap(mushroomPoint(taps[i].Index));
        }
    }
    // The loaded sequence with each time moved by `shift` and mushroom `wrongAt` changed.
    static std::vector<SequenceElement> played(std::vector<SequenceElement> s, float shift = 0, int wrongAt = -1) {
        for (size_t i = 1; i < s.size(); ++i) s[i].Time += shift;
        if (wrongAt >= 0 && wrongAt < static_cast<int>(s.size())) s[static_cast<size_t>(wrongAt)].Index = (s[static_cast<size_t>(wrongAt)].Index + 1) % 4;
        return s;
    }

    GameManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
};

} // namespace qtest
