/*
 * Runs a memory game in rounds chained by delayed calls: SetPattern draws the circles,
 * ShowPatternToUser lights them, circleTapped collects the answer, CheckAnswer scores it and
 * SetVariablesForNextLevel leads back to SetPattern. isClickable says whether a tap counts now,
 * while sequenceShowed says whether the answer is still open. Beside the rounds, the countDown
 * routine lowers the clock and ends the game. Delayed calls already under way are not cancelled
 * then; they test gameOver_ instead.
 */
#include "games/prototypes/Q18/Q18_GameController.h"

#include <algorithm>
#include <cmath>

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "games/prototypes/Q18/Q18_Circle.h"

using namespace engine;

Q18_GameController::Q18_GameController()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

void Q18_GameController::awake() { Q18_Global = this; }

void Q18_GameController::onDestroy() {
    // A controller that has since taken over the global stays in place.
    if (Q18_Global.get() == this || !Q18_Global) Q18_Global.reset();
}

std::string Q18_GameController::timeLabel(float time) {
    // Fractions are cut, not rounded: 59.9 gives "Time: 59", and a negative time gives 0.
    return "Time: " + std::to_string(static_cast<int>(std::trunc(std::max(time, 0.0f))));
}

void Q18_GameController::setTimerText(float time) {
    const int whole = static_cast<int>(std::trunc(std::max(time, 0.0f)));
    // Called each frame by the countdown, but the label changes only with the whole second.
    if (whole == shownSecond_) return;
    shownSecond_ = whole;
    if (Text* t = timerText.get()) t->setText(timeLabel(time));
}

void Q18_GameController::start() {
    SetInGameTopbarTimerStatus(false);  // the game shows its own clock
    if (Canvas* c = gameCanvas.get()) {
        Camera* cam = Seam<IQUIManager>::get().mainCamera.get();
        c->renderMode = RenderMode::ScreenSpaceCamera;
        // Falls back to the main camera when the manager has none.
        c->worldCamera = cam ? cam : Camera::main();
    }
    if (allCircles.size() < static_cast<size_t>(kCircles))
        Log::warning("Q18: fewer than 10 circles; the pattern draws from indexes 0 to 9");
    // Clamped before the first pattern, whose length is taken from it.
    desiredCircleCounter = std::clamp(desiredCircleCounter, 1, kMaxLength);
    if (Text* t = scoreText.get()) t->setText(scoreLabel(score));
    setTimerText(timer);
    invoke(kStartDelay, [this] { SetPattern(); });
    startRoutine(countDown(timer));
}

Routine Q18_GameController::countDown(float time) {
    while (true) {
        if (time <= 0) {
            timer = 0;
            setTimerText(0);
            showGameOverPanel();
            co_return;
        }
        // The clock runs only while taps are open. It stands still while the pattern is shown,
        // during a tapped circle's colour sequence and between rounds.
        if (isClickable) time -= Time::deltaTime;
        timer = time;
        setTimerText(time);
        co_await nextFrame();
    }
}

void Q18_GameController::showGameOverPanel() {
    gameOver_ = true;
    isClickable = false;
    sequenceShowed = false;
    GameObject* panel = gameOverPanel.get();
    if (!panel) return;
    panel->setActive(true);
    if (auto* rt = panel->getComponent<RectTransform>()) tweenAnchorPosY(rt, kPanelY, kPanelSeconds);
}

void Q18_GameController::SetPattern() {
    if (gameOver_) return;
    if (Animator* a = animator.get()) a->setTrigger("notRing");
    patternList.clear();
    answerList.clear();
    const int n = static_cast<int>(allCircles.size());
    // A circle occurs at most once in a pattern, so the length is capped by the number of circles;
    // beyond that the redraw would find no unused one.
    const int length = std::min(desiredCircleCounter, std::min(n, kCircles));
    std::vector<int> taken;
    for (int i = 0; i < length; ++i) {
        int k = Random::range(0, n);
        while (std::find(taken.begin(), taken.end(), k) != taken.end()) k = Random::range(0, kCircles);
        taken.push_back(k);
        patternList.push_back(allCircles[static_cast<size_t>(k)]);
    }
    sequenceShowed = false;
    invoke(delayAfterSetPattern, [this] { ShowPatternToUser(); });
}

void Q18_GameController::ShowPatternToUser() {
    if (gameOver_) return;
    Sequence s = Tweens::sequence(this);
    // Appended one after another, so the circles light in pattern order. Building them also closes
    // taps until the final callback.
    for (const auto& r : patternList)
        if (Q18_Circle* c = r.get()) s.append(c->SetShowSequence());
    if (Q18_Circle* big = bigCircle.get()) s.append(big->changeText(""));
    s.appendCallback([this] {
        if (gameOver_) return;
        // Both flags are needed: isClickable admits the first tap, and sequenceShowed lets each
        // circle's click sequence admit the next.
        isClickable = true;
        sequenceShowed = true;
    });
}

void Q18_GameController::circleTapped(Q18_Circle* circle) {
    if (!isClickable || gameOver_) return;
    PlayFx(kTapSound, 0.5f, 0.5f);
    if (patternIndexCounter >= static_cast<int>(patternList.size())) return;
    // Order counts: the tap must match the circle at the current position, not just any circle of
    // the pattern.
    const bool expected = patternList[static_cast<size_t>(patternIndexCounter)].get() == circle;
    if (expected) {
        answerList.emplace_back(circle);
        ++patternIndexCounter;
    }
    const bool answerDone = !expected || patternIndexCounter == static_cast<int>(patternList.size());
    // A finished answer takes no more taps: the circle's sequence must not open them again
    // before the check.
    if (answerDone) sequenceShowed = false;
    circle->SetClickSequence(expected ? Q18_Circle::kGreen : Q18_Circle::kRed);
    if (answerDone) invoke(kCheckDelay, [this] { CheckAnswer(); });
}

void Q18_GameController::CheckAnswer() {
    if (gameOver_) return;
    // A wrong tap is never added to answerList, so an answer broken off early is already shorter
    // than the pattern and fails here.
    bool right = answerList.size() == patternList.size();
    for (size_t i = 0; right && i < patternList.size(); ++i) right = answerList[i].get() == patternList[i].get();
    SpriteRenderer* mark = bigCircleWrongORTrue.get();
    // The sprite list holds the right mark first and the wrong mark second.
    const size_t sprite = right ? 0 : 1;
    if (mark && sprite < WrongOrTruesSprites.size()) {
        mark->sprite = WrongOrTruesSprites[sprite];
        mark->gameObject()->setActive(true);
    }
    if (right) {
        // The length grows before the points are worked out: going from 3 to 4 adds 400.
        desiredCircleCounter = std::clamp(desiredCircleCounter + 1, 1, kMaxLength);
        PlayFx(kRightSound, 0.5f, 1);
        score += desiredCircleCounter * 100;
        if (Animator* a = animator.get()) a->setTrigger("Ringing");
    } else {
        // Here the old length counts, before it shrinks: failing at 3 takes off 100 and the next
        // pattern has 2. At length 1 nothing is lost and the length stays 1.
        score -= (desiredCircleCounter - 1) * 50;
        desiredCircleCounter = std::clamp(desiredCircleCounter - 1, 1, kMaxLength);
        PlayFx(kWrongSound, 0.5f, 1);
    }
    if (Text* t = scoreText.get()) t->setText(scoreLabel(score));
    sequenceShowed = false;
    isClickable = false;
    invoke(kNextDelay, [this] { SetVariablesForNextLevel(); });
}

void Q18_GameController::SetVariablesForNextLevel() {
    if (SpriteRenderer* mark = bigCircleWrongORTrue.get()) mark->gameObject()->setActive(false);
    isClickable = false;
    sequenceShowed = false;
    // SetPattern clears the lists but not this index, so it must return to 0 here.
    patternIndexCounter = 0;
    // Tested only after the mark is hidden, so that it does not stay on screen when the time ran
    // out meanwhile.
    if (gameOver_) return;
    // Reaching kMaxLength ends the game before a pattern of that length is drawn. Taps are closed
    // by now, so the countdown stands still too.
    if (desiredCircleCounter == kMaxLength) {
        Log::info("GAME OVER");
        gameOver_ = true;
        return;
    }
    invoke(delayAfterSetPattern, [this] { SetPattern(); });
}
