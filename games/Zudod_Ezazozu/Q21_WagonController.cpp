/*
 * Runs each wagon through a cycle: draw a question and a decoy, wait hidden, then spawn both boxes
 * and open the window. The start event begins the cycle, update() counts the wait down, and either
 * an answer or the loss of the matching box begins it again. The level, waiting time, window speed
 * and score all live in the game manager.
 */
#include "games/Zudod_Ezazozu/Q21_WagonController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"

using namespace engine;
using Q21::eQ21FxSoundStates;

namespace Q21_Scripts {

void Q21_WagonController::start() {
    showQuestion(false);
    if (Q21_GameManager* gm = _gameManager.get()) gm->onGameStartEvent.add(this, [this] { OnGameStart(); });
}

void Q21_WagonController::OnGameStart() {
    if (Animation* wheels = _wheelAnim.get()) wheels->play();
    NewMathOperation();
}

Q21_WagonController::Question Q21_WagonController::drawQuestion(int32_t L) {
    Question q{'+', 0, 0, 0};
    switch (Random::range(1, 5)) {
    case 1:
        q.sign = '+';
        q.number = Random::range(L, 2 * L + 4);
        q.number2 = Random::range(L, 2 * L + 4);
        q.answer = q.number + q.number2;
        break;
    case 2:
        q.sign = '-';
        // At level 1 the first number starts at 6 and the second goes no higher than 5, so the
        // result stays positive.
        q.number = Random::range(L + 5, 3 * L + 9);
        q.number2 = Random::range(L, L + 4);
        // The draw always lands below the first operand; the bound only guards the loop.
        for (int i = 0; i < 64 && q.number2 >= q.number; ++i) q.number2 = Random::range(L, L + 4);
        if (q.number2 >= q.number) q.number2 = q.number - 1;
        q.answer = q.number - q.number2;
        break;
    case 3:
        q.sign = 'x';
        q.number = Random::range(2, 10);
        q.number2 = Random::range(1, 10);
        q.answer = q.number * q.number2;
        break;
    default: {
        q.sign = ':';
        // Built backwards from the result so that it divides evenly: a = 6 and b = 7 give 42:7
        // with answer 6. The divisor is at least 2.
        const int32_t a = Random::range(2, 10), b = Random::range(2, 10);
        q.number = a * b;
        q.number2 = b;
        q.answer = a;
        break;
    }
    }
    return q;
}

void Q21_WagonController::NewMathOperation() {
    Q21_GameManager* gm = _gameManager.get();
    const Question q = drawQuestion(gm ? gm->_level : 1);
    _operationSign = q.sign;
    _number = q.number;
    _number2 = q.number2;
    _correctAnswer = q.answer;
    if (Text* t = _txtQuestion.get())
        t->setText(std::to_string(_number) + std::string(1, _operationSign) + std::to_string(_number2));
    // The offset is at least 1, so the decoy is above the right answer and cannot equal it.
    _wrongAnswer = _correctAnswer + Random::range(1, 10);
    // The draw above counts as the first, leaving at most three more. The last one is kept even if
    // its value is already on screen, which bounds the loop.
    for (int draws = 1; draws < kDecoyDraws && gm && gm->HasAnswerValue(_wrongAnswer); ++draws)
        _wrongAnswer = _correctAnswer + Random::range(1, 10);
    // The rebuild: the question hidden while the wagon waits.
    showQuestion(false);
    _isRebuilt = false;
    rebuilding_ = true;
    rebuildLeft_ = gm ? gm->_wagonWaitingTime : 0;
}

void Q21_WagonController::update() {
    Q21_GameManager* gm = _gameManager.get();
    // Outside play the countdown stands still and resumes where it stopped.
    if (!gm || !gm->isPlaying()) return;
    if (rebuilding_) {
        rebuildLeft_ -= Time::deltaTime;
        if (rebuildLeft_ <= 0) finishRebuild();
        return;
    }
    // Without a matching box the question could not be solved, so the wagon changes it with no
    // effect on the score.
    if (_isRebuilt && !gm->HasAnswerValue(_correctAnswer)) {
        CloseTheWagon();
        NewMathOperation();
    }
}

void Q21_WagonController::finishRebuild() {
    rebuilding_ = false;
    if (Q21_GameManager* gm = _gameManager.get()) gm->InstantiateAnswer(_correctAnswer, _wrongAnswer);
    showQuestion(true);
    playWindow(kOpeningClip);
    _isEnable = true;
    _isRebuilt = true;
}

void Q21_WagonController::CloseTheWagon() {
    showQuestion(false);
    playWindow(kClosingClip);
}

void Q21_WagonController::AcceptAnswer(int32_t value) {
    Q21_GameManager* gm = _gameManager.get();
    if (!gm) return;
    gm->PlayFxBySoundState(eQ21FxSoundStates::EXPLOSION);
    // After an answer the wagon stays disabled until finishRebuild(). A box dropped in that time
    // counts as wrong but leaves the per-operation counters and the running rebuild alone.
    if (!_isEnable) {
        gm->PlayFxBySoundState(eQ21FxSoundStates::WRONG);
        gm->IncDecScore(false);
        gm->CheckLevelAfterWrong();
        return;
    }
    _isEnable = false;
    const bool right = value == _correctAnswer;
    if (right) {
        gm->PlayFxBySoundState(eQ21FxSoundStates::CORRECT);
        if (ParticleSystem* p = _darkSmokeEffect.get()) p->play();
        gm->IncDecScore(true);
    } else {
        gm->PlayFxBySoundState(eQ21FxSoundStates::WRONG);
        if (ParticleSystem* p = _redSmokeEffect.get()) p->play();
        gm->IncDecScore(false);
    }
    // The counter is chosen from the current sign, so this must come before NewMathOperation()
    // overwrites it.
    int32_t* counter = nullptr;
    switch (_operationSign) {
    case '+': counter = right ? &gm->numberOfCorrectAddition : &gm->numberOfIncorrectAddition; break;
    case '-': counter = right ? &gm->numberOfCorrectSubtraction : &gm->numberOfIncorrectSubtraction; break;
    case ':': counter = right ? &gm->numberOfCorrectDivision : &gm->numberOfIncorrectDivision; break;
    default: counter = right ? &gm->numberOfCorrectMultiplication : &gm->numberOfIncorrectMultiplication; break;
    }
    *counter += 1;
    // Checked before the next question is drawn, so a level set here already applies to its
    // numbers and waiting time.
    if (right) gm->CheckLevelAfterCorrect();
    else gm->CheckLevelAfterWrong();
    CloseTheWagon();
    NewMathOperation();
}

void Q21_WagonController::setWheelSpeed(float speed) {
    if (Animation* wheels = _wheelAnim.get()) wheels->speed = speed;
}

void Q21_WagonController::showQuestion(bool on) {
    if (GameObject* q = _question.get()) q->setActive(on);
}

void Q21_WagonController::playWindow(const char* clip) {
    Animation* window = _windowAnim.get();
    if (!window) return;
    // Set on each play, so a changed level speed takes effect from the next clip.
    if (Q21_GameManager* gm = _gameManager.get()) window->speed = gm->_windowAnimSpeed;
    window->play(clip);
}

} // namespace Q21_Scripts
