// The fit test on the headless clock: the remember dialog and the level clock, the counts of
// each level, taps (real ones on falling shapes, and the controller's own), reaction times,
// the pool, the inactivity pop-up and the hand-over after the last level.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/onboarding/fittest/Fit_MainController.h"
#include "shell/onboarding/fittest/Fit_ParallaxBgController.h"
#include "shell/onboarding/fittest/Fit_SceneBuilder.h"
#include "shell/onboarding/fittest/Fit_Shape.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

class FitTestTest : public qtest::ShellHarness {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        ShellHarness::SetUp();
        // Signed in, so that no sign-in panel lies over the scene.
        ASSERT_TRUE(signInAnonymously());
        scenes()->LoadSceneAdditiveAddressable(Fit_SceneBuilder::kAddress);
        ASSERT_TRUE(waitForGame(Fit_SceneBuilder::kAddress));
        ASSERT_TRUE(mc());
    }
    static Fit_MainController* mc() { return Engine::findObjectOfType<Fit_MainController>(); }
    static bool dialogShown() { return mc()->dialogContainer->activeSelf(); }
    bool waitForPlay() { return stepUntil([&] { return !dialogShown(); }, 600); }
    // Ends the current level's play on the next frame.
    void endLevel() {
        mc()->gameTimer = mc()->levelLength;
        step();
    }
    static int hapticCount(HapticType t) {
        int n = 0;
        for (const auto& h : haptics()) n += h.type == t;
        return n;
    }
    // A falling shape that can be tapped, well inside the screen (nullptr when none).
    static Fit_Shape* tappableShape() {
        for (const auto& r : mc()->objectPool) {
            Fit_Shape* s = r.get();
            if (!s || !s->gameObject()->activeSelf() || !s->button->interactable()) continue;
            const Vec2 p = screenPointOf(s->gameObject());
            if (p.y > 180 && p.y < 800 && p.x > 40 && p.x < 500) return s;
        }
        return nullptr;
    }
    Fit_Shape* waitForTappableShape() {
        Fit_Shape* found = nullptr;
        stepUntil([&] { return (found = tappableShape()) != nullptr; }, 300);
        return found;
    }
    // Makes the shape a target (or not) of the current level.
    static void makeShape(Fit_Shape* s, bool target) {
        int index = mc()->selectedShapeIndexes.front();
        if (!target)
            for (int i = 0; i < static_cast<int>(mc()->shapeSprites.size()); ++i)
                if (std::find(mc()->selectedShapeIndexes.begin(), mc()->selectedShapeIndexes.end(), i) == mc()->selectedShapeIndexes.end()) {
                    index = i;
                    break;
                }
        s->SetShape(index, mc()->shapeSprites[static_cast<size_t>(index)], false);
    }
    static bool multipleOfStep(float t) { return std::fabs(t / 0.1f - std::round(t / 0.1f)) < 1e-3f; }
};

TEST_F(FitTestTest, ItHidesTheTopBarMakesItsPoolAndOpensOnTheFirstLevelsDialog) {
    step(2);
    EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf());
    EXPECT_EQ(mc()->objectPool.size(), 25u);
    EXPECT_FLOAT_EQ(mc()->endPointY, -1100.0f);
    EXPECT_EQ(mc()->shapeSprites.size(), 8u);
    EXPECT_EQ(mc()->level, 0);
    EXPECT_TRUE(dialogShown());
    ASSERT_EQ(mc()->selectedShapeIndexes.size(), 1u);
    // Slow motion while the dialog shows.
    EXPECT_FLOAT_EQ(mc()->scrollSpeed, 1.0f);
    EXPECT_FLOAT_EQ(mc()->spawnDelay, 100.0f);
    // The targets show after the dialog's fill, not tappable, at half size.
    EXPECT_FALSE(mc()->dialogShapeContainer->activeSelf());
    advance(1.1);
    ASSERT_TRUE(mc()->dialogShapeContainer->activeSelf());
    std::vector<Fit_Shape*> targets;
    for (const auto& c : mc()->dialogShapeContainer->children())
        if (auto* s = c->getComponent<Fit_Shape>()) targets.push_back(s);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_TRUE(targets[0]->isDialogShape);
    EXPECT_FALSE(targets[0]->button->interactable());
    EXPECT_EQ(targets[0]->shapeIndex, mc()->selectedShapeIndexes[0]);
    EXPECT_FLOAT_EQ(targets[0]->transform()->localScale().x, 0.5f);
}

TEST_F(FitTestTest, EachLevelHasItsDialogAndTenSecondsOfPlayEndingStrictlyAfterThem) {
    ASSERT_TRUE(waitForPlay());
    EXPECT_FLOAT_EQ(mc()->scrollSpeed, 7.0f);
    EXPECT_FLOAT_EQ(mc()->spawnDelay, 0.4f);
    EXPECT_FLOAT_EQ(mc()->bgController->scrollSpeed, 7.0f);
    // The clock is strict: 10 s exactly is not past the level's length.
    mc()->gameTimer = mc()->levelLength;
    Time::timeScale = 0;
    step();
    EXPECT_EQ(mc()->level, 0);
    Time::timeScale = 1;
    step();
    EXPECT_EQ(mc()->level, 1);
    EXPECT_FLOAT_EQ(mc()->gameTimer, 0.0f);
    // The next level's dialog lasts 5.5 s, with the level clock stopped.
    const double shownAt = Time::time;
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(mc()->selectedShapeIndexes.size(), 2u);
    ASSERT_TRUE(waitForPlay());
    EXPECT_NEAR(Time::time - shownAt, 5.5, 2 * kFrame);
    EXPECT_LE(mc()->gameTimer, 2 * kFrame);
    EXPECT_FLOAT_EQ(mc()->scrollSpeed, 11.0f);
    EXPECT_FLOAT_EQ(mc()->spawnDelay, 0.3f);
    // Played out in real time, the level ends on the first frame past its 10 s.
    const double playFrom = Time::time;
    ASSERT_TRUE(stepUntil([&] { return mc()->level == 2; }, 700));
    EXPECT_NEAR(Time::time - playFrom, 10.0, 2 * kFrame);
    EXPECT_EQ(mc()->selectedShapeIndexes.size(), 3u);
    ASSERT_TRUE(waitForPlay());
    EXPECT_FLOAT_EQ(mc()->scrollSpeed, 15.0f);
    EXPECT_FLOAT_EQ(mc()->spawnDelay, 0.2f);
}

TEST_F(FitTestTest, TapsCountOncePerShapeForTheLevelTheyFallInAndReactionTimesGoInTenths) {
    ASSERT_TRUE(waitForPlay());
    // A real tap on a target, then on the same shape again.
    Fit_Shape* first = waitForTappableShape();
    ASSERT_TRUE(first);
    makeShape(first, true);
    EXPECT_TRUE(multipleOfStep(first->reactionTime));
    EXPECT_GE(first->reactionTime, 0.1f);
    tap(screenPointOf(first->gameObject()));
    EXPECT_EQ(mc()->numberOfCorrectAnswers, 1);
    const float firstTime = mc()->sumReactionTimes;
    EXPECT_GT(firstTime, 0.0f);
    EXPECT_TRUE(multipleOfStep(firstTime));
    EXPECT_TRUE(first->feedbackImage->gameObject()->activeSelf());
    EXPECT_EQ(first->feedbackImage->sprite(), first->feedbackSprites[0]);
    EXPECT_EQ(hapticCount(HapticType::Success), 1);
    tap(screenPointOf(first->gameObject()));
    EXPECT_FALSE(first->button->interactable());
    EXPECT_EQ(mc()->numberOfCorrectAnswers, 1);
    EXPECT_FLOAT_EQ(mc()->sumReactionTimes, firstTime);
    EXPECT_EQ(hapticCount(HapticType::Success), 1);
    first->SetFeedbackSprite(false);  // the feedback shown stays as it is
    EXPECT_EQ(first->feedbackImage->sprite(), first->feedbackSprites[0]);

    // A wrong tap.
    Fit_Shape* other = waitForTappableShape();
    ASSERT_TRUE(other);
    makeShape(other, false);
    tap(screenPointOf(other->gameObject()));
    EXPECT_EQ(mc()->numberOfWrongAnswers, 1);
    EXPECT_EQ(other->feedbackImage->sprite(), other->feedbackSprites[1]);
    EXPECT_EQ(hapticCount(HapticType::Failure), 1);
    const int32_t correct = mc()->numberOfCorrectAnswers, wrong = mc()->numberOfWrongAnswers;
    const float mean = mc()->sumReactionTimes / static_cast<float>(correct + wrong);

    endLevel();
    EXPECT_EQ(mc()->levelCorrectAnswers.at(0), correct);
    EXPECT_EQ(mc()->levelWrongAnswers.at(0), wrong);
    EXPECT_FLOAT_EQ(mc()->levelAverageReactionTime.at(0), mean);
    EXPECT_EQ(mc()->numberOfCorrectAnswers, 0);
    EXPECT_EQ(mc()->numberOfWrongAnswers, 0);
    EXPECT_FLOAT_EQ(mc()->sumReactionTimes, 0.0f);
    // A tap during the next dialog counts for the next level.
    ASSERT_TRUE(dialogShown());
    Fit_Shape* during = nullptr;
    for (const auto& r : mc()->objectPool)
        if (r && r->gameObject()->activeSelf() && r->button->interactable()) during = r.get();
    ASSERT_TRUE(during);
    makeShape(during, true);
    during->OnShapeClicked();
    EXPECT_EQ(mc()->numberOfCorrectAnswers, 1);
    ASSERT_TRUE(waitForPlay());
    endLevel();
    EXPECT_EQ(mc()->levelCorrectAnswers.at(1), 1);
    EXPECT_EQ(mc()->levelWrongAnswers.at(1), 0);
    // A level without a tap.
    ASSERT_TRUE(waitForPlay());
    endLevel();
    EXPECT_EQ(mc()->levelCorrectAnswers.at(2), 0);
    EXPECT_EQ(mc()->levelWrongAnswers.at(2), 0);
    EXPECT_FLOAT_EQ(mc()->levelAverageReactionTime.at(2), -1.0f);
}

TEST_F(FitTestTest, AShapesReactionTimeCountsTenthsFromWhenItAppeared) {
    ASSERT_TRUE(waitForPlay());
    Fit_Shape* s = nullptr;
    // One that has just come in.
    ASSERT_TRUE(stepUntil(
        [&] {
            for (const auto& r : mc()->objectPool)
                if (r && r->gameObject()->activeSelf() && std::fabs(r->reactionTime - 0.1f) < 1e-4f) s = r.get();
            return s != nullptr;
        },
        120));
    const double from = Time::time;
    advance(0.75);
    const double elapsed = Time::time - from;
    EXPECT_TRUE(multipleOfStep(s->reactionTime)) << s->reactionTime;
    EXPECT_GE(s->reactionTime, 0.1f * static_cast<float>(std::floor(elapsed / 0.1)) - 1e-3f);
    EXPECT_LE(s->reactionTime, 0.1f * static_cast<float>(std::floor(elapsed / 0.1) + 2) + 1e-3f);
}

TEST_F(FitTestTest, ThePoolGrowsWhenEveryShapeIsInUseAndNeverShrinks) {
    ASSERT_TRUE(waitForPlay());
    mc()->scrollSpeed = 0;
    mc()->spawnDelay = 0;
    step(40);
    const size_t grown = mc()->objectPool.size();
    EXPECT_GE(grown, 40u);
    for (size_t i = 1; i < grown; ++i) EXPECT_NE(mc()->objectPool[i].get(), mc()->objectPool[0].get());
    mc()->spawnDelay = 100;
    mc()->scrollSpeed = 100;
    step(30);
    size_t active = 0;
    for (const auto& r : mc()->objectPool) active += r && r->gameObject()->activeSelf();
    EXPECT_EQ(active, 0u);
    EXPECT_EQ(mc()->objectPool.size(), grown);
}

TEST_F(FitTestTest, TheInactivityPopUpComesFiveSecondsIntoPlayOnceAndGoesWithATapOrTheNextLevel) {
    mc()->levelLength = 100;  // the level lasts until the test ends it
    ASSERT_TRUE(waitForPlay());
    const double playFrom = Time::time;
    advance(2.5);
    EXPECT_FLOAT_EQ(mc()->lastActivityTime, 3.0f);  // counted at 0, 1 and 2 s
    ASSERT_TRUE(stepUntil([&] { return mc()->AFKPopupPanel->activeSelf(); }, 300));
    EXPECT_NEAR(Time::time - playFrom, 5.0, 2 * kFrame);
    EXPECT_EQ(hapticCount(HapticType::Vibrate), 1);
    advance(3);
    EXPECT_TRUE(mc()->AFKPopupPanel->activeSelf());
    EXPECT_EQ(hapticCount(HapticType::Vibrate), 1);
    // A tap hides it and starts the count again.
    Fit_Shape* s = waitForTappableShape();
    ASSERT_TRUE(s);
    s->OnShapeClicked();
    EXPECT_FALSE(mc()->AFKPopupPanel->activeSelf());
    EXPECT_FLOAT_EQ(mc()->lastActivityTime, 0.0f);
    advance(1.05);
    EXPECT_FALSE(mc()->AFKPopupPanel->activeSelf());
    EXPECT_GE(mc()->lastActivityTime, 1.0f);
    EXPECT_LE(mc()->lastActivityTime, 2.0f);
    // Five seconds counted again: it comes back at the next check.
    mc()->lastActivityTime = mc()->afkThreshold;
    ASSERT_TRUE(stepUntil([&] { return mc()->AFKPopupPanel->activeSelf(); }, 70));
    EXPECT_EQ(hapticCount(HapticType::Vibrate), 2);
    // The next level hides it; the old level's check ends at its dialog.
    endLevel();
    EXPECT_FALSE(mc()->AFKPopupPanel->activeSelf());
    advance(5);
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(mc()->AFKPopupPanel->activeSelf());
    EXPECT_EQ(hapticCount(HapticType::Vibrate), 2);
}

TEST_F(FitTestTest, ThreeSecondsAfterTheLastLevelTheResultsGoToTheOnboardingWhichUnloadsTheScene) {
    for (int level = 0; level < 3; ++level) {
        ASSERT_TRUE(waitForPlay()) << level;
        endLevel();
    }
    EXPECT_TRUE(mc()->isGameCompleted);
    EXPECT_TRUE(mc()->gameCompletedDialog->activeSelf());
    EXPECT_FLOAT_EQ(mc()->bgController->scrollSpeed, 1.0f);
    // The shapes stand still.
    std::vector<float> ys;
    for (const auto& r : mc()->objectPool) ys.push_back(r->transform()->localPosition().y);
    advance(2.9);
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_FLOAT_EQ(mc()->objectPool[i]->transform()->localPosition().y, ys[i]);
    EXPECT_FALSE(scenes()->isTransitionRunning());
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(mc()->levelCorrectAnswers.count(level), 1u) << level;
        EXPECT_EQ(mc()->levelWrongAnswers.count(level), 1u) << level;
        EXPECT_EQ(mc()->levelAverageReactionTime.count(level), 1u) << level;
    }
    advance(0.2);
    EXPECT_TRUE(scenes()->isTransitionRunning());
    // No answers at all: the suggestion for a slow first level.
    EXPECT_EQ(QManagers::QOBM->suggestedWorkout.name, presets()->WorkoutModels[9].name);
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(SceneManager::getSceneByName(Fit_SceneBuilder::kAddress));
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
}

} // namespace
