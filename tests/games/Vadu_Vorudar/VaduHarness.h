#pragma once
// A play of the time machine in its scene, with helpers that work the clock as a finger does:
// taps on a wheel's buttons, a vertical drag on a wheel, and drags of the hands to a value.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "games/Vadu_Vorudar/ClockBehaviour.h"
#include "games/Vadu_Vorudar/GameManager.h"
#include "games/Vadu_Vorudar/LevelBehaviour.h"
#include "games/Vadu_Vorudar/UIController.h"
#include "games/Vadu_Vorudar/VaduVorudarArt.h"
#include "games/Vadu_Vorudar/VaduVorudarScene.h"
#include "tests/support/GameHarness.h"

namespace qtest {

class VaduHarness : public GameHarness {
protected:
    using GameManager = Quorvel_VaduVorudar::GameManager;
    using LevelBehaviour = Quorvel_VaduVorudar::LevelBehaviour;
    using UIController = Quorvel_VaduVorudar::UIController;
    using ClockBehaviour = Quorvel_VaduVorudar::ClockBehaviour;
    using ClockDigit = Quorvel_VaduVorudar::ClockDigit;
    using ClockHand = Quorvel_VaduVorudar::ClockHand;
    using DateTime = Quorvel_VaduVorudar::DateTime;

    void SetUp() override {
        GameHarness::SetUp();
        Quorvel_VaduVorudar::VaduVorudarScene::registerScene();
        engine::Random::seed(28);
    }

    // Loads the game at a saved level and waits for its intro to run.
    void loadAt(int32_t savedLevel) {
        setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        manager = game<GameManager>();
        ASSERT_TRUE(manager);
        level = manager->Round();
        panels = manager->Interface();
        ASSERT_TRUE(level && panels);
        clock = level->_clock.get();
        ASSERT_TRUE(rt->stepUntil([&] { return panels->introPlaying(); }, 900));
    }
    // The intro skipped at once (through the controller, as the skip button does).
    void skipIntro() {
        panels->SkipButtonOnPressed();
        step();
    }
    bool waitForAnswering(double seconds = 20) {
        return rt->stepUntil([&] { return level->Answering(); }, static_cast<int>(seconds * 60));
    }

    engine::Camera& cam() const { return *manager->MainCamera(); }
    engine::Vec2 screenOf(engine::Vec3 world) const { return screenPointOfWorld(cam(), world); }
    engine::Vec2 screenOf(const engine::Transform* t) const { return screenOf(t->position()); }

    // The wheel's value moved to want by taps on its buttons (the shorter way round).
    void tapWheelTo(ClockDigit* wheel, int want) {
        const int span = wheel->MaxDigit() - wheel->_minDigit + 1;
        int up = ((want - wheel->Digit()) % span + span) % span;
        const bool useUp = up <= span - up;
        int taps = useUp ? up : span - up;
        engine::Transform* button = (useUp ? wheel->_incrementButton : wheel->_decrementButton)->transform();
        while (taps-- > 0) tap(screenOf(button));
    }
    // A vertical drag on a wheel by a number of steps (20 pixels each at the default sensitivity).
    void dragWheel(ClockDigit* wheel, int steps) {
        const engine::Vec2 from = screenOf(wheel->transform());
        const float perStep = 1.0f / wheel->_sensitivity;
        press(from);
        const int moves = 6;
        for (int i = 1; i <= moves; ++i) moveTo({from.x, from.y + perStep * static_cast<float>(steps) * i / moves});
        release({from.x, from.y + perStep * static_cast<float>(steps)});
    }
    // The world point at a clockwise angle from twelve, r units from the dial's centre.
    engine::Vec3 dialPoint(float clockwiseDeg, float r) const {
        const engine::Vec3 c = clock->_hourHand->transform()->position();
        const float a = clockwiseDeg * 3.14159265f / 180;
        return {c.x + r * std::sin(a), c.y + r * std::cos(a), 0};
    }
    // Drags a hand from its grip to point at a value (clockwise steps from twelve).
    void dragHand(ClockHand* hand, int value) {
        const bool hours = hand->_type == Quorvel_VaduVorudar::ClockHandType::Hours;
        const float stepDeg = hours ? 30.0f : 6.0f;
        const float grip = hours ? 1.3f : 2.15f;
        press(screenOf(dialPoint(hand->Value() * stepDeg, grip)));
        const float from = hand->Value() * stepDeg, to = static_cast<float>(value) * stepDeg;
        for (int i = 1; i <= 4; ++i) moveTo(screenOf(dialPoint(from + (to - from) * i / 4, 2.0f)));
        release(screenOf(dialPoint(to, 2.0f)));
    }
    // Both hands to a time: the minute hand parked away from the hour hand first, so that the
    // hour hand's grip is free.
    void setHands(int hour, int minute) {
        const int hourNow = static_cast<int>(std::floor(clock->_hourHand->Value())) % 12;
        int park = ((hourNow + 6) % 12) * 5;
        if (std::abs(park - (hour % 12) * 5) < 10) park = (park + 20) % 60;
        dragHand(clock->_minuteHand.get(), park);
        dragHand(clock->_hourHand.get(), hour % 12);
        dragHand(clock->_minuteHand.get(), minute);
    }
    void tapReady() { tap(screenOf(level->_readyButton->transform())); }

    GameManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    UIController* panels = nullptr;
    ClockBehaviour* clock = nullptr;
};

} // namespace qtest
