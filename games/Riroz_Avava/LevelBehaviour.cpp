/*
 * Runs a round around the rider. awake records the camera offset and the backdrop's place, and
 * OnLoad resets the counts, rider, road and backdrop. Each AnswerGiven event then updates the
 * counts and the manager's level, which the rider reads for its speed and next request. OnFinish
 * halts the road and clears the rider's request, and ReportFinish passes the counts on.
 */
#include "games/Riroz_Avava/LevelBehaviour.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Time.h"
#include "games/Riroz_Avava/GameManager.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_RirozAvava {

using namespace engine;
namespace lb = games::levelbehaviour;

void LevelBehaviour::awake() {
    if (PlayerBehaviour* p = _player.get()) {
        p->setMoving(false);
        // The offset is kept in the rider's local frame, so transformPoint in RoundUpdate gives a
        // world position that follows the rider's turns as well as its moves.
        if (Transform* cam = _cameraTransform.get()) _cameraOffset = p->transform()->inverseTransformPoint(cam->position());
    }
    if (Transform* bg = _backgroundTransform.get()) _backgroundInitPos = bg->localPosition();
}

void LevelBehaviour::setCorrectAnswers(int n) {
    _correctAnswers = n;
    Text* t = _correctAnswerText.get();
    if (!t) return;
    GameManager* m = GameManager::Instance.get();
    t->setText(m ? m->CorrectText(n) : Kit::KitFormat::compose(GameManager::kCorrectText, n));
}

int32_t LevelBehaviour::NextLevel(int32_t level, bool correct, int correctAnswersNow) {
    if (!correct) return lb::stepLevel(level, -1);
    // The count already includes this answer: going from 2 to 3 raises the level, going from 3 to
    // 4 does not. Wrong answers leave the count alone, so the three need not be in a row.
    return correctAnswersNow % 3 == 0 ? lb::stepLevel(level, 1) : level;
}

void LevelBehaviour::Subscribe() {
    if (PlayerBehaviour* p = _player.get()) _answerHandle = p->AnswerGiven.add(this, [this](bool c) { OnAnswerGiven(c); });
}

void LevelBehaviour::Unsubscribe() {
    if (PlayerBehaviour* p = _player.get(); p && _answerHandle) p->AnswerGiven.remove(_answerHandle);
    // Zero means not subscribed, so a repeated call removes nothing.
    _answerHandle = 0;
}

void LevelBehaviour::OnLoad() {
    setCorrectAnswers(0);
    _falseAnswers = 0;
    if (PlayerBehaviour* p = _player.get()) {
        p->Initialize();
        p->setMoving(true);
    }
    if (RoadController* road = _roadController.get()) {
        road->Initialize();
        road->Active = true;
    }
    if (Transform* bg = _backgroundTransform.get()) bg->setLocalPosition(_backgroundInitPos);
}

void LevelBehaviour::RoundUpdate() {
    PlayerBehaviour* p = _player.get();
    if (Transform* cam = _cameraTransform.get(); cam && p) cam->setPosition(p->transform()->transformPoint(_cameraOffset));
    // The camera is placed even while the timer stands; only the drift waits for it.
    if (!_timerRunning) return;
    if (Transform* bg = _backgroundTransform.get()) bg->setPosition(bg->position() + bg->up() * (kBackgroundDrift * Time::deltaTime));
}

void LevelBehaviour::OnAnswerGiven(bool correct) {
    GameManager* m = GameManager::Instance.get();
    if (correct) {
        // Counted before NextLevel runs, which expects the new total.
        setCorrectAnswers(_correctAnswers + 1);
    } else {
        ++_falseAnswers;
    }
    if (m) m->PlayerLevel = NextLevel(m->PlayerLevel, correct, _correctAnswers);
}

void LevelBehaviour::OnFinish() {
    if (RoadController* road = _roadController.get()) road->Active = false;
    if (PlayerBehaviour* p = _player.get()) p->OnFinish();
}

void LevelBehaviour::ReportFinish() {
    if (GameManager* m = GameManager::Instance.get()) m->Finish(_correctAnswers, _falseAnswers);
}

} // namespace Quorvel_RirozAvava
