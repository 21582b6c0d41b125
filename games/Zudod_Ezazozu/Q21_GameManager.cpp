/*
 * Runs the rules of a play: the clock, the level table, the score counts and the placing and
 * removing of answer boxes. awake() builds the table, start() loads the saved level's values from
 * it, and CustomStart() frees the spawn points and announces the start. From then on update() ends
 * the play on time, hands used spawn points back and places answers that had to wait. Counting an
 * answer and checking the level are separate calls, and the count must come first. Boxes, wagons
 * and locomotive are reached through references that may be empty, so they are tested before use.
 */
#include "games/Zudod_Ezazozu/Q21_GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Zudod_Ezazozu/Q21_AnswerController.h"
#include "games/Zudod_Ezazozu/Q21_LocomotiveController.h"
#include "games/Zudod_Ezazozu/Q21_WagonController.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q21::eQ21FxSoundStates;

namespace Q21_Scripts {

Q21_GameManager::Q21_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = kMaxLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::SumBeforeClamp}) {
    _maxLevel = kMaxLevel;
    // Sixteen scores, one for each level; GameOverByTime() asks for them with the level less one.
    levelScores = {0, 100, 150, 195, 240, 300, 350, 420, 480, 530, 630, 700, 760, 830, 900, 990};
    // After the number and dash, the keys are the names that statValues() uses, so a rename has to
    // be made in both places.
    statDescriptions = {
        {"0-numberOfCorrectAnswers", "Correct answers "},
        {"1-numberOfIncorrectAnswers", "Incorrect answers "},
        {"2-numberOfMissedAnswers", "Missed answers "},
        {"3-bestStreakCorrectAnswers", "Best streak "},
        {"4-numberOfCorrectAddition", "Correct additions "},
        {"5-numberOfCorrectSubtraction", "Correct subtractions "},
        {"6-numberOfCorrectDivision", "Correct divisions "},
        {"7-numberOfCorrectMultiplication", "Correct multiplications "},
        {"8-numberOfIncorrectAddition", "Incorrect additions "},
        {"9-numberOfIncorrectSubtraction", "Incorrect subtractions "},
        {"10-numberOfIncorrectDivision", "Incorrect divisions "},
        {"11-numberOfIncorrectMultiplication", "Incorrect multiplications "},
    };
}

// The levels have to exist before start(), where SetVariables() reads the current row.
void Q21_GameManager::awake() {
    initBaseOperations(kGameId);
    InitBounds();
    GenerateLevels();
}

void Q21_GameManager::start() {
    takeSavedLevel();
    SetVariables();
    if (Q21_LocomotiveController* loco = _locomotive.get()) smokeStartSize_ = loco->smokeStartSize();
    // LevelUp() only raises this event; the listener is what changes _level. Without it a level
    // change would load the same row again.
    onChangeLevelEvent.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
}

void Q21_GameManager::CustomStart() {
    ControllerGameManager::CustomStart();
    PlayFxBySoundState(eQ21FxSoundStates::LEVEL_UP);
    // Until this list is filled no box can be placed, and right answers queue up. The start event
    // therefore comes last, when its listeners can already ask for answers.
    answerSpawnIndexes.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(answerSpawnPoints.size()); ++i) answerSpawnIndexes.push_back(i);
    onGameStartEvent.raise();
}

// Fits the left and bottom boundaries to the camera's view, taken at depth 1. The exit trigger is
// not moved, and without a camera everything stays as it is.
void Q21_GameManager::InitBounds() {
    Camera* cam = _camera.get();
    if (!cam) return;
    _minBounds = cam->viewportToWorldPoint({0, 0, 1});
    _maxBounds = cam->viewportToWorldPoint({1, 1, 1});
    if (Collider* left = _leftBoundary.get()) left->transform()->setPosition({_minBounds.x, 0, _minBounds.z});
    if (Collider* bottom = _bottomBoundary.get()) bottom->transform()->setPosition({0, _minBounds.y, _minBounds.z});
}

void Q21_GameManager::GenerateLevels() {
    levels.clear();
    // Fills index 0, so that a level number can be used directly as the index.
    levels.addEmptyEntry();
    float background = 0.15f, answer = 0.7f, waiting = 2.5f, height = 2, giveBack = 1.2f, window = 1;
    int32_t questions = 2, wrongChances = 1;
    for (int32_t level = 1; level <= kMaxLevel; ++level) {
        // The row is stored before the values are stepped, so the rest of the pass prepares the
        // row of level + 1. Level 1 gets the starting values; level 2 then has 3 questions, a
        // waiting time of 2.3 and a background speed of 0.4.
        levels.add(Q21_Level(background, answer, waiting, height, giveBack, questions, wrongChances, window));
        const int32_t i = level + 1;
        // Even levels add a question and shorten the wait, which takes level 16 to 10 questions
        // and a wait of about 0.9.
        if (i % 2 == 0) {
            questions += 1;
            waiting -= 0.2f;
        }
        // Happens at levels 5, 10 and 15, so the last two levels allow 4 wrong answers.
        if (i % 5 == 0) wrongChances += 1;
        // The steps shrink as the levels rise: 0.25 up to level 4, 0.1 up to level 9, then 0.05.
        // The background speed is thus 0.9 at level 4, 1.4 at level 9 and 1.75 at level 16.
        const float s = i < 5 ? 0.25f : (i < 10 ? 0.1f : 0.05f);
        const float r = i < 5 ? -0.2f : (i < 10 ? -0.1f : -0.05f);
        const float w = i < 5 ? 0.25f : 0.1f;
        background = std::clamp(background + s, 0.15f, 2.0f);
        answer = std::clamp(answer + s, 0.5f, 3.0f);
        waiting = std::clamp(waiting, 0.5f, 2.6f);
        giveBack = std::clamp(giveBack + r, 0.5f, 1.2f);
        height = std::clamp(height + 0.25f, 1.0f, 5.0f);
        window = std::clamp(window + w, 1.0f, 4.5f);
    }
}

// Copies the current level's row into the working fields and zeroes both counts, so progress never
// carries over from one level to the next. The clamp comes first because _level is used as an
// index.
void Q21_GameManager::SetVariables() {
    _level = std::clamp(_level, 1, kMaxLevel);
    const Q21_Level& r = levels.at(_level);
    _dynamicPartSpeed = r.BackgroundSpeed;
    _answerSpeed = r.AnswerSpeed;
    _questionCount = r.QuestionCount;
    _wrongChanceCount = r.WrongChanceCount;
    _wagonWaitingTime = r.WagonWaitingTime;
    _windowAnimSpeed = r.WindowAnimSpeed;
    _correctCount = 0;
    _wrongCount = 0;
    if (GameObject* place = _answerSpawnPlace.get()) {
        Vec3 p = place->transform()->localPosition();
        p.y = r.AnswerObjectHeight;
        place->transform()->setLocalPosition(p);
    }
}

void Q21_GameManager::update() {
    // The clock runs from the scene's first frame, the count-down included.
    if (!gameOverTriggered) {
        _time -= Time::deltaTime;
        // GameOverByTime() sets the flag tested above, so the end is triggered once.
        if (_time <= 0) GameOverByTime();
    }
    SetTimerText(games::scene::minutesSecondsText(std::max(_time, 0.0f)));

    const float dt = Time::deltaTime;
    // The index moves on only when nothing was erased, since an erase shifts the next entry into
    // the current place.
    for (size_t i = 0; i < spawnReturns_.size();) {
        spawnReturns_[i].secondsLeft -= dt;
        if (spawnReturns_[i].secondsLeft <= 0) {
            answerSpawnIndexes.push_back(spawnReturns_[i].index);
            spawnReturns_.erase(spawnReturns_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Runs after the returns above, so a point freed in this frame serves a waiting answer at
    // once, oldest first. The value is already in answersValues from InstantiateAnswer() and is
    // not added again.
    while (!pendingAnswers_.empty() && !answerSpawnIndexes.empty() && !gameOverTriggered) {
        const int32_t value = pendingAnswers_.front();
        pendingAnswers_.erase(pendingAnswers_.begin());
        placeAnswer(value);
    }
    if (warningLeft_ > 0) {
        warningLeft_ -= dt;
        if (warningLeft_ <= 0)
            if (SpriteRenderer* w = warningSprite.get()) w->gameObject()->setActive(false);
    }
}

void Q21_GameManager::GameOverByTime() {
    gameOverTriggered = true;
    _time = 0;
    // The stored level counts from 0, so level 1 is passed on as 0.
    const int32_t stored = _level - 1;
    endPlay({.endEffect = [this] { PlayFx("Q3_PerfectScore"); }, .level = stored, .score = levelScoreAt(stored)});
}

void Q21_GameManager::IncDecScore(bool isIncreased) {
    if (isIncreased) {
        _correctCount += 1;
        currentStreakCorrectAnswers += 1;
        numberOfCorrectAnswers += 1;
    } else {
        _wrongCount += 1;
        numberOfIncorrectAnswers += 1;
        // The run is compared with the best before it is zeroed; the other way round a 0 would be
        // compared.
        bestStreakCorrectAnswers = std::max(bestStreakCorrectAnswers, currentStreakCorrectAnswers);
        currentStreakCorrectAnswers = 0;
    }
    // The inner max keeps the upper limit from falling below 0, as std::clamp requires low <=
    // high.
    _correctCount = std::clamp(_correctCount, 0, std::max(_questionCount, 0));
    _wrongCount = std::clamp(_wrongCount, 0, std::max(_wrongChanceCount, 0));
}

void Q21_GameManager::CheckLevelAfterCorrect() {
    // Wrong answers use up questions too. With 5 questions and 1 wrong answer, 4 right ones are
    // enough to rise.
    if (_correctCount >= _questionCount - _wrongCount) LevelUp(true);
}

void Q21_GameManager::CheckLevelAfterWrong() {
    if (_wrongCount >= _wrongChanceCount) LevelUp(false);
}

// The order matters: the event changes _level first, the new row's speeds are read next, the train
// then gets the old window speed, and SetVariables() at last overwrites that speed and clears the
// counts.
void Q21_GameManager::LevelUp(bool isUp) {
    PlayFxBySoundState(isUp ? eQ21FxSoundStates::LEVEL_UP : eQ21FxSoundStates::LEVEL_DOWN);
    onChangeLevelEvent.raise(isUp ? eGameLevelChangeStatus::LEVELUP : eGameLevelChangeStatus::LEVELDOWN);
    const Q21_Level& r = levels.at(_level);
    _dynamicPartSpeed = r.BackgroundSpeed;
    _answerSpeed = r.AnswerSpeed;
    // The wheels turn at the window speed of the level being left.
    smokeStartSize_ = std::clamp(smokeStartSize_ + (isUp ? 0.05f : -0.05f), Q21_LocomotiveController::kMinSmokeSize,
                                 Q21_LocomotiveController::kMaxSmokeSize);
    if (Q21_LocomotiveController* loco = _locomotive.get()) {
        loco->setSmokeStartSize(smokeStartSize_);
        loco->setWheelSpeed(std::clamp(_windowAnimSpeed, Q21_LocomotiveController::kMinWheelSpeed,
                                       Q21_LocomotiveController::kMaxWheelSpeed));
    }
    // Wagons get the speed as it is, while the locomotive's is held within its own limits.
    for (const auto& w : wagons)
        if (Q21_WagonController* wagon = w.get()) wagon->setWheelSpeed(_windowAnimSpeed);
    SetVariables();
}

void Q21_GameManager::InstantiateAnswer(int32_t correctAnswerValue, int32_t wrongAnswerValue) {
    // The count of answers on screen before this call decides whether the decoy follows.
    size_t onScreen = 0;
    // Counted before the new box is added: with 3 on screen the decoy still follows and makes 5,
    // with 4 it does not.
    for (const auto& a : answerObjects)
        if (a) ++onScreen;
    // Entered even if the box has to wait, so HasAnswerValue() also reports answers that are not
    // on screen yet.
    answersValues.push_back(correctAnswerValue);
    if (!placeAnswer(correctAnswerValue)) {
        // No free spawn point: the right answer waits for one and the decoy is left out.
        pendingAnswers_.push_back(correctAnswerValue);
        Log::info("Q21: no free spawn point; the answer " + std::to_string(correctAnswerValue) + " waits");
        return;
    }
    if (onScreen > static_cast<size_t>(kMaxAnswersForDecoy) || answerSpawnIndexes.empty()) return;
    answersValues.push_back(wrongAnswerValue);
    placeAnswer(wrongAnswerValue);
}

// Takes a random free index out of the list, books its return, then makes and sets up the box.
// Callers keep answersValues themselves.
bool Q21_GameManager::placeAnswer(int32_t value) {
    if (answerSpawnIndexes.empty() || !refAnswer) return false;
    const int pick = Random::range(0, static_cast<int>(answerSpawnIndexes.size()));
    const int32_t index = answerSpawnIndexes[static_cast<size_t>(pick)];
    answerSpawnIndexes.erase(answerSpawnIndexes.begin() + pick);
    const Q21_Level& r = levels.at(_level);
    // The point comes back after a set time, not when the box is removed. Booking it before the
    // box is made means the point also returns if the factory yields none.
    spawnReturns_.push_back({index, r.AnswerIndexReturnTime});

    Q21_AnswerController* a = refAnswer(parentOfAnswers.get());
    if (!a) return false;
    a->_gameManager = this;
    a->_locomotive = _locomotive;
    a->_value = value;
    // Serial numbers start at 1 and tell apart boxes that carry the same value.
    a->serial = ++answerSerial_;
    a->_speed = _answerSpeed;
    if (!answerSprites.empty())
        a->setPicture(answerSprites[static_cast<size_t>(Random::range(0, static_cast<int>(answerSprites.size())))], answerDrawnSize);
    // Used as it stands if the chosen spawn point no longer exists.
    Vec3 at{};
    if (index >= 0 && index < static_cast<int32_t>(answerSpawnPoints.size()))
        if (GameObject* p = answerSpawnPoints[static_cast<size_t>(index)].get()) at = p->transform()->position();
    a->placeAt(at);
    answerObjects.emplace_back(a);
    return true;
}

// Also sweeps out references that have become empty. One copy of the value is erased, so with two
// boxes showing 7 the other one's entry stays. The value is read before the object is destroyed.
void Q21_GameManager::RemoveAnswer(Q21_AnswerController* answer) {
    if (!answer) return;
    answerObjects.erase(std::remove_if(answerObjects.begin(), answerObjects.end(),
                                       [answer](const Ref<Q21_AnswerController>& r) { return !r || r.get() == answer; }),
                        answerObjects.end());
    auto it = std::find(answersValues.begin(), answersValues.end(), answer->_value);
    if (it != answersValues.end()) answersValues.erase(it);
    GameObject::destroy(answer->gameObject());
}

bool Q21_GameManager::IsCorrectAnswerOfAnyWagon(int32_t value) const {
    for (const auto& w : wagons)
        if (const Q21_WagonController* wagon = w.get(); wagon && wagon->_correctAnswer == value) return true;
    return false;
}

bool Q21_GameManager::HasAnswerValue(int32_t value) const {
    return std::find(answersValues.begin(), answersValues.end(), value) != answersValues.end();
}

void Q21_GameManager::ShowWarning(Vec3 at) {
    SpriteRenderer* w = warningSprite.get();
    if (!w) return;
    w->gameObject()->setActive(true);
    // Keeps the sign's own z, so its depth in the scene does not depend on the caller's point.
    w->transform()->setPosition({at.x, at.y, w->transform()->position().z});
    Color c = w->color;
    c.a = 1;
    w->color = c;
    // A second call restarts the full second instead of adding to it; update() counts it down and
    // hides the sign.
    warningLeft_ = kWarningSeconds;
}

IQRealtimeDB::StatData Q21_GameManager::statValues() const {
    return {
        {"numberOfCorrectAnswers", numberOfCorrectAnswers},
        {"numberOfIncorrectAnswers", numberOfIncorrectAnswers},
        {"numberOfMissedAnswers", numberOfMissedAnswers},
        {"bestStreakCorrectAnswers", bestStreakCorrectAnswers},
        {"numberOfCorrectAddition", numberOfCorrectAddition},
        {"numberOfCorrectSubtraction", numberOfCorrectSubtraction},
        {"numberOfCorrectDivision", numberOfCorrectDivision},
        {"numberOfCorrectMultiplication", numberOfCorrectMultiplication},
        {"numberOfIncorrectAddition", numberOfIncorrectAddition},
        {"numberOfIncorrectSubtraction", numberOfIncorrectSubtraction},
        {"numberOfIncorrectDivision", numberOfIncorrectDivision},
        {"numberOfIncorrectMultiplication", numberOfIncorrectMultiplication},
    };
}

} // namespace Q21_Scripts
