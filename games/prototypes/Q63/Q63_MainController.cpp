/*
 * Runs a swipe game against the clock: a flock crosses the screen, one bird may face another way,
 * and the player swipes in that bird's direction. After the count-down, update drives everything
 * in a fixed order: time, flight, then input. A flock ends when its last bird is removed, either
 * on reaching its destination or after the fade of a right answer; controlLevel then adjusts the
 * difficulty and spawns the next. The flocksSpawned_ number lets loops and delayed calls notice
 * that their flock has been replaced.
 */
#include "games/prototypes/Q63/Q63_MainController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "games/prototypes/Q63/Q63_Bird.h"

using namespace engine;

namespace {

// Returns the target itself once it is within one step, so a bird lands exactly on it and cannot
// overshoot: with 0.3 left and a step of 0.5 the result is the target.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}

// Compares squared distances, which spares the square root.
bool samePoint(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < Q63_MainController::kPointTolerance * Q63_MainController::kPointTolerance;
}

} // namespace

Q63_MainController::Q63_MainController()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

Q63_MainController::Heading Q63_MainController::headingOf(int drawn) {
    switch (drawn) {
    case 1: return QDown;
    case 2: return QLeft;
    case 3: return QUp;
    default: return QRight;
    }
}

void Q63_MainController::start() {
    if (scoreText) scoreText->setText("0");
    if (timeText) timeText->setText(std::to_string(static_cast<int32_t>(gameTime)));
    startRoutine(countDown());
}

// Counting from 3 shows 3, 2 and 1 for a second each, with a sound for each. Play and the first
// flock start only after that, and the container is destroyed because the count-down runs once.
Routine Q63_MainController::countDown() {
    if (countDownContainer) countDownContainer->setActive(true);
    if (countDownText) countDownText->setText(std::to_string(static_cast<int32_t>(countDownTime)));
    while (countDownTime > 0) {
        if (countDownText) countDownText->setText(std::to_string(static_cast<int32_t>(countDownTime)));
        countDownTime -= 1;
        PlayFx(kCountDownSound, 0.5f, 1);
        auto second = seconds(1);
        co_await second;
    }
    PlayFx(kCountDownEndedSound, 0.5f, 1);
    if (GameObject* c = countDownContainer.get()) {
        c->setActive(false);
        GameObject::destroy(c);
    }
    playing_ = true;
    spawnFlock(numberOfBirds);
}

void Q63_MainController::update() {
    if (!playing_ || ended_) return;
    gameTimer();
    // The timer may just have ended the game, in which case nothing should move or be answered in
    // this frame.
    if (ended_) return;
    moveFlock();
    // Swipes, by the mouse button 0 (a finger drives it on a phone).
    if (Input::getMouseButtonDown(0)) {
        initialPos = Input::mousePosition();
        pressed_ = true;
    }
    // A release counts only if its press was seen during play, so a finger put down in the
    // count-down gives no answer.
    if (Input::getMouseButtonUp(0) && pressed_) {
        pressed_ = false;
        calculateGesture(Input::mousePosition());
    }
}

// Shows the time before subtracting the frame, cut to whole seconds: 59.4 appears as 59. The end
// comes on the first frame that finds no time left, and ended_ is set before GameOver so that it
// is called just once from here.
void Q63_MainController::gameTimer() {
    if (gameTime > 0) {
        if (timeText) timeText->setText(std::to_string(static_cast<int32_t>(gameTime)));
        gameTime -= Time::deltaTime;
        return;
    }
    ended_ = true;
    GameOver();
}

// Picks a random start outside one edge and a destination beyond the opposite one: 0 flies right,
// 1 down, 2 left and any other value up. It also stores the destination and the flock's heading in
// members, which spawnFlock reads, so it must run before the birds are placed.
Q63_MainController::SpawnPoint Q63_MainController::selectSpawnPoint(int direction) {
    const int n = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(numberOfBirds))));
    // The width of the bird grid. The spawn point is the grid's lower left corner when the offsets
    // are positive, so this margin keeps the whole grid off screen: with a width of 1.5, a flock
    // from the left starts at x -5.5 or less.
    offScreenOffset = birdXOffset * static_cast<float>(n);
    const float a = offScreenOffset;
    SpawnPoint p;
    switch (direction) {
    case 0: {
        const float x = Random::range(-10.0f, -4.0f - a);
        const float y = Random::range(-3.5f, 5.0f - a);
        p = {{x, y}, {7, y}, 0};
        break;
    }
    case 1: {
        const float x = Random::range(-2.5f, 4.0f - a);
        const float y = Random::range(a + 6.0f, 10.0f);
        p = {{x, y}, {x, -7}, -90};
        break;
    }
    case 2: {
        const float x = Random::range(a + 5.0f, 10.0f);
        const float y = Random::range(-3.5f, 5.0f - a);
        p = {{x, y}, {-7, y}, 180};
        break;
    }
    default: {
        const float x = Random::range(-2.5f, 4.0f - a);
        const float y = Random::range(-6.0f - a, -10.0f);
        p = {{x, y}, {x, 7}, 90};
        break;
    }
    }
    destination = p.destination;
    flockRotation = {0, 0, p.heading, 1};
    return p;
}

// Resets the answer state, places the birds in random cells of a square grid and restarts the
// strike clock. The number still flying is taken from numberOfBirds, not from count; both callers
// pass that same value.
void Q63_MainController::spawnFlock(int32_t count) {
    activeBirds.clear();
    answerCorrect = false;
    activeBirdCount = numberOfBirds;
    if (correctAnswerIcon) correctAnswerIcon->setActive(false);
    if (incorrectAnswerIcon) incorrectAnswerIcon->setActive(false);

    const SpawnPoint p = selectSpawnPoint(Random::range(0, 4));
    newRotationForSingleBird = headingOf(Random::range(0, 4));
    const int32_t oddIndex = Random::range(0, std::max(count, 1));

    // The smallest square that holds the flock: 5 birds need a side of 3, which gives 9 cells.
    const int n = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(numberOfBirds))));
    std::vector<bool> taken(static_cast<size_t>(n * n), false);
    const int32_t birds = std::min(count, n * n);  // a grid cell for each bird
    for (int32_t i = 0; i < birds; ++i) {
        int g = 0, l = 0;
        // Draws again until a free cell turns up. This ends because there are never more birds
        // than cells.
        do {
            g = Random::range(0, n);
            l = Random::range(0, n);
        } while (taken[static_cast<size_t>(l * n + g)]);
        taken[static_cast<size_t>(l * n + g)] = true;
        if (!birdInstance) break;
        const Vec3 at{p.spawn.x + birdXOffset * static_cast<float>(g), p.spawn.y + birdYOffset * static_cast<float>(l), 0};
        Q63_Bird* bird = birdInstance(at);
        if (!bird) break;
        // The same cell offset is added to the start and the destination, so the birds fly in
        // parallel and keep their formation.
        bird->destination = {destination.x + birdXOffset * static_cast<float>(g), destination.y + birdYOffset * static_cast<float>(l)};
        const Heading& h = i == oddIndex ? newRotationForSingleBird : flockRotation;
        bird->transform()->setLocalEulerAngles({h[0], h[1], h[2]});
        activeBirds.emplace_back(bird);
    }

    isStrike = true;
    strikeTimer = strikeTimerReset;
    // The old routine must go first, or two of them would run down the same timer.
    if (strikeRoutine_) stopRoutine(strikeRoutine_);
    strikeRoutine_ = startRoutine(strikeCountDown());
    levelAlreadyAnswered = false;
    ++flocksSpawned_;
}

Routine Q63_MainController::strikeCountDown() {
    while (strikeTimer > 0) {
        strikeTimer = std::max(0.0f, strikeTimer - Time::deltaTime);
        auto frame = nextFrame();
        co_await frame;
    }
    isStrike = false;
}

// Moves each bird one step and removes those that have arrived. Once answerCorrect is set, every
// bird left is removed in the same pass, wherever it is.
void Q63_MainController::moveFlock() {
    const int32_t flock = flocksSpawned_;
    const float step = flockSpeed * Time::deltaTime;
    for (size_t i = 0; i < activeBirds.size() && flock == flocksSpawned_; ++i) {
        Q63_Bird* bird = activeBirds[i].get();
        if (!bird) continue;
        Transform* t = bird->transform();
        const Vec3 to{bird->destination.x, bird->destination.y, 0};
        t->setPosition(moveTowards(t->position(), to, step));
        if (samePoint(t->position(), to) || answerCorrect) {
            // The slot is emptied before the bird is destroyed; the null checks here, in fadeBirds
            // and in showIcon rely on that.
            activeBirds[i] = nullptr;
            GameObject::destroy(bird->gameObject());
            controlLevel();  // may spawn the next flock, which ends this loop
        }
    }
}

void Q63_MainController::controlLevel() {
    // Called once for each removed bird; only the last one goes on to the next flock.
    if (--activeBirdCount > 0) return;
    if (answerCorrect) {
        const int32_t before = level;
        ++level;
        numberOfIncorrectTriesAtALevel = 0;
        // Up to kGrowthLastLevel a solved level adds a bird; after that it adds speed. A wrong or
        // missing answer changes neither, and a new flock of the same size follows.
        if (before >= 1 && before <= kGrowthLastLevel) ++numberOfBirds;
        else flockSpeed += flockSpeedCoef;
    } else {
        ++numberOfIncorrectTriesAtALevel;
    }
    spawnFlock(numberOfBirds);
}

// The larger movement decides the direction, and a tie counts as vertical: (30, -10) is right,
// (20, -20) is down. Returns null when the pointer has not moved.
const Q63_MainController::Heading* Q63_MainController::swipeHeading(Vec2 press, Vec2 release) {
    const float dx = release.x - press.x, dy = release.y - press.y;
    if (dx == 0 && dy == 0) return nullptr;
    if (std::fabs(dx) > std::fabs(dy)) return dx < 0 ? &QLeft : &QRight;
    return dy < 0 ? &QDown : &QUp;
}

void Q63_MainController::calculateGesture(Vec2 releasePosition) {
    // One answer for each flock. The flag is set before the swipe is judged, so a release without
    // movement also uses it up.
    if (levelAlreadyAnswered || activeBirds.empty()) return;
    levelAlreadyAnswered = true;
    const Heading* swiped = swipeHeading(initialPos, releasePosition);
    if (!swiped) return;
    // Compares all the values exactly, which works because both headings come from the same four
    // constants.
    if (*swiped == newRotationForSingleBird) correctAnswer();
    else wrongAnswer();
}

void Q63_MainController::showIcon(GameObject* icon) {
    if (!icon) return;
    Vec3 at{0, 0, 0};
    if (!activeBirds.empty())
        if (Q63_Bird* first = activeBirds.front().get()) at = first->transform()->position();
    // Puts the mark at the first bird but keeps it in view: a bird at (-6, 1) gives a mark at (-2,
    // 1). If that bird has gone, the mark appears at the origin.
    icon->transform()->setPosition({std::clamp(at.x, -2.0f, 2.0f), std::clamp(at.y, -3.0f, 5.0f), 0});
    icon->setActive(true);
}

void Q63_MainController::correctAnswer() {
    PlayFx(kCorrectSound, 0.2f, 1);
    showIcon(correctAnswerIcon.get());
    // Raised before the score is worked out, so the first right answer already counts once.
    ++correctAnswerStrike;
    if (correctAnswerStrikeText) correctAnswerStrikeText->setText("x" + std::to_string(correctAnswerStrike));
    if (incorrectAnswerIcon) incorrectAnswerIcon->setActive(false);
    fadeBirds();
    calculateScore();
}

void Q63_MainController::fadeBirds() {
    // The flock is over once its fade ends; a flock that has gone by then (a new one flies)
    // is left alone.
    const int32_t flock = flocksSpawned_;
    const bool together = level >= kTogetherFadeLevel;
    float last = 0;
    int32_t k = 0;
    for (const Ref<Q63_Bird>& ref : activeBirds) {
        Q63_Bird* bird = ref.get();
        SpriteRenderer* sr = bird ? bird->spriteRenderer.get() : nullptr;
        if (!sr) continue;
        // Each bird waits for the ones before it, so one fade starts as the previous ends; four
        // birds take four times kOneByOneFade. Birds without a sprite take no turn.
        const float delay = together ? 0 : kOneByOneFade * static_cast<float>(k++);
        const float duration = together ? kTogetherFade : kOneByOneFade;
        Tweens::fade(sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, 0, duration).setDelay(delay);
        last = std::max(last, delay + duration);
    }
    // Sets the flag that makes the next moveFlock clear the birds. Until then they fly on while
    // they fade.
    Tweens::delayedCall(this, last, [this, flock] {
        if (flock == flocksSpawned_) answerCorrect = true;
    });
}

void Q63_MainController::wrongAnswer() {
    PlayFx(kWrongSound, 0.1f, 1);
    answerCorrect = false;
    if (correctAnswerIcon) correctAnswerIcon->setActive(false);
    showIcon(incorrectAnswerIcon.get());
    // With the strike at 0 the score call below adds nothing. The flock flies on to its
    // destination, where controlLevel counts the failed try.
    correctAnswerStrike = 0;
    calculateScore();
}

void Q63_MainController::calculateScore() {
    // A run of right answers pays more each time: with a value of 10, three in a row add 10, 20
    // and 30.
    currentScore += correctAnswerValue * correctAnswerStrike;
    if (scoreText) scoreText->setText(std::to_string(currentScore));
}
