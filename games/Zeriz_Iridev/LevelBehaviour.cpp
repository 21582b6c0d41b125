/*
 * Runs the round as a chain of callbacks. Loading sends the cart in, its arrival makes a cake and
 * starts the cover sequence, the end of that sequence asks a statement, and an answer schedules
 * the next cake. The cart holds the current cake and _currentQuestion the statement, and an answer
 * is judged from these two. Finishing hides the cart and starts a routine that winds the scene
 * down and passes the totals to the manager.
 */
#include "games/Zeriz_Iridev/LevelBehaviour.h"

#include "engine/ui/UITweens.h"
#include "games/Zeriz_Iridev/AudioController.h"
#include "games/Zeriz_Iridev/GameManager.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZerizIridev {

using namespace engine;
namespace lb = games::levelbehaviour;

namespace {

void setActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}
void setActive(const Ref<Image>& image, bool on) {
    if (Image* i = image.get()) i->gameObject()->setActive(on);
}

} // namespace

// Returns a reference so that callers change the manager's level in place. Without a live manager
// it refers to one static number shared by all calls, so callers need no null check.
int32_t& LevelBehaviour::PlayerLevel() const {
    static int32_t none = 0;
    GameManager* m = GameManager::Instance.get();
    return m ? m->PlayerLevel : none;
}

int32_t LevelBehaviour::StepSize(int32_t level) {
    if (level <= 3) return 1;
    if (level <= 6) return 2;
    return 3;
}

void LevelBehaviour::awake() {
    if (CartController* cart = _cart.get()) cart->gameObject()->setActive(true);
    if (QuestionPanel* panel = _questionPanel.get()) panel->gameObject()->setActive(false);
}

void LevelBehaviour::onDestroy() {
    LevelBehaviourBase::onDestroy();
    _gamePanelTween.kill();
    _backgroundTween.kill();
    _feedbackSequence.kill();
}

void LevelBehaviour::Subscribe() {
    CartController* cart = _cart.get();
    if (!cart) return;
    // A handle other than zero means the callback is already registered, so a second call adds
    // nothing.
    if (!_moveInHandle) _moveInHandle = cart->MoveInCompleted.add(this, [this] { OnMoveInCompleted(); });
    if (!_coverHandle) _coverHandle = cart->CoverCompleted.add(this, [this] { OnCoverCompleted(); });
}

void LevelBehaviour::Unsubscribe() {
    if (CartController* cart = _cart.get()) {
        if (_moveInHandle) cart->MoveInCompleted.remove(_moveInHandle);
        if (_coverHandle) cart->CoverCompleted.remove(_coverHandle);
    }
    // Cleared even when the cart is gone, so that a later Subscribe registers afresh.
    _moveInHandle = _coverHandle = 0;
}

void LevelBehaviour::OnLoad() {
    _zoomedIn = false;
    _correctAnswers = _totalCorrectAnswers = _totalWrongAnswers = 0;
    setActive(_endPanel, false);
    if (CartController* cart = _cart.get()) {
        cart->Initialize();
        cart->gameObject()->setActive(true);
    }
    if (EnvironmentController* env = _environment.get()) {
        env->Initialize();
        env->Active = true;
    }
    if (QuestionPanel* panel = _questionPanel.get()) {
        // The outer panel object stays off until the first cover is down, while Initialize
        // switches the inner panel on and zeroes both scores.
        panel->gameObject()->setActive(false);
        panel->Initialize();
    }
    // The cart starts only after the environment and the panel are reset, because its arrival
    // leads straight to the first cake.
    if (CartController* cart = _cart.get()) cart->MoveIn();
    setActive(_feedbackTrue, false);
    setActive(_feedbackFalse, false);
    AudioController::PlayBG();
}

void LevelBehaviour::OnMoveInCompleted() {
    GenerateNewCake();
    // Zoom and dimming run once per load; a further arrival of the cart only makes a cake.
    if (_zoomedIn) return;
    _zoomedIn = true;
    if (GameObject* panel = _gamePanel.get()) _gamePanelTween = tweenScale(panel->transform(), kZoom, kZoomSeconds);
    if (Image* bg = _background.get()) _backgroundTween = tweenColor(bg, Color{0.5f, 0.5f, 0.5f, 1}, kZoomSeconds);
}

void LevelBehaviour::GenerateNewCake() {
    int32_t& level = PlayerLevel();
    // The limited level is written back through the reference, so a manager level of 16 becomes 15
    // before the cake is picked.
    level = GameManager::ClampLevel(level);
    CakeData* data = GameManager::CakeData();
    CartController* cart = _cart.get();
    if (!data || !cart) return;
    Cake* cake = data->GetRandomCake(level);
    cart->SetCake(cake);
    cart->CoverSequence(kShowSeconds);
}

void LevelBehaviour::OnCoverCompleted() {
    QuestionPanel* panel = _questionPanel.get();
    // Needed for the first statement of a round only; between later ones just the inner panel is
    // toggled.
    if (panel && !panel->gameObject()->activeSelf()) panel->gameObject()->setActive(true);
    GetQuestion();
}

void LevelBehaviour::GetQuestion() {
    QuestionData* data = GameManager::QuestionData();
    CartController* cart = _cart.get();
    Cake* cake = cart ? cart->GetCake() : nullptr;
    if (!data || !cake) return;
    std::string text;
    _currentQuestion = data->GetRandomQuestion(*cake, text);
    if (QuestionPanel* panel = _questionPanel.get()) {
        panel->SetQuestionText(text);
        panel->ToggleQuestionPanel(true);
    }
    QuestionShown.raise();
}

void LevelBehaviour::AnswerQuestion(bool trueButton) {
    CartController* cart = _cart.get();
    Cake* cake = cart ? cart->GetCake() : nullptr;
    // Without a cake the statement counts as false, so the false button is then the right answer.
    const bool truth = cake && cake->EvaluateQuery(_currentQuestion);
    const bool right = trueButton == truth;
    Feedback(right);
    int32_t& level = PlayerLevel();
    QuestionPanel* panel = _questionPanel.get();
    if (!right) {
        ++_totalWrongAnswers;
        level = lb::stepLevel(level, -1);
        if (panel) panel->setFalseScore(panel->FalseScore() + 1);
    } else {
        ++_correctAnswers;
        ++_totalCorrectAnswers;
        if (panel) panel->setTrueScore(panel->TrueScore() + 1);
    }
    // The step size is read after a wrong answer has lowered the level. At level 4 with one right
    // answer pending, a wrong one leads to level 3, where one is enough, so the level goes back to
    // 4 and the pending count to 0.
    if (_correctAnswers >= StepSize(level)) {
        _correctAnswers = 0;
        level = lb::stepLevel(level, 1);
    }
    if (panel) panel->ToggleQuestionPanel(false);
    invoke(static_cast<float>(kNextCakeAfter), [this] { GenerateNewCake(); });
}

void LevelBehaviour::Feedback(bool right) {
    Image* mark = (right ? _feedbackTrue : _feedbackFalse).get();
    _feedbackSequence.kill();
    if (mark) {
        // The mark starts clear whatever an earlier fade left. It fades in over 0.2 s, stays until
        // 0.5 s and is gone at 0.7 s, before the next cake comes at 1 s.
        Color c = mark->color();
        c.a = 0;
        mark->setColor(c);
        mark->gameObject()->setActive(true);
        Sequence s = Tweens::sequence(this);
        s.setEase(Ease::Linear);
        s.insert(0, tweenFade(mark, 1, 0.2f));
        s.insert(0.5f, tweenFade(mark, 0, 0.2f));
        // The callback holds a Ref and looks the image up again, since the image may be gone when
        // the sequence completes.
        Ref<Image> held(mark);
        s.onComplete([held] {
            if (Image* i = held.get()) i->gameObject()->setActive(false);
        });
        _feedbackSequence = s;
    }
    AudioController::Play(right ? AudioType::TrueAnswer : AudioType::FalseAnswer, 1);
}

void LevelBehaviour::OnFinish() {
    _timerRunning = false;
    if (CartController* cart = _cart.get()) cart->gameObject()->setActive(false);
    _feedbackSequence.kill();
    // Both marks are switched off by hand, so that none stays half faded after the kill.
    setActive(_feedbackTrue, false);
    setActive(_feedbackFalse, false);
    startRoutine(EndRoutine());
}

Routine LevelBehaviour::EndRoutine() {
    if (EnvironmentController* env = _environment.get()) {
        env->Active = false;
        env->OnEnd();
    }
    if (CartController* cart = _cart.get()) cart->OnEnd();
    AudioController::Stop();
    // The zoom-in tweens are stopped first, or they could work against the zoom-out on the same
    // scale and colour.
    _gamePanelTween.kill();
    _backgroundTween.kill();
    if (GameObject* panel = _gamePanel.get()) _gamePanelTween = tweenScale(panel->transform(), 1, kZoomOutSeconds);
    if (Image* bg = _background.get()) _backgroundTween = tweenColor(bg, Color::white(), kZoomOutSeconds);
    if (QuestionPanel* panel = _questionPanel.get()) panel->gameObject()->setActive(false);
    auto toPanel = seconds(kEndPanelAfter);
    co_await toPanel;
    setActive(_endPanel, true);
    auto toResult = seconds(kResultAfter);
    co_await toResult;
    // The totals are passed, not _correctAnswers, which goes back to zero at each level step. The
    // manager is looked up only now, after both waits.
    if (GameManager* m = GameManager::Instance.get()) m->End(_totalCorrectAnswers, _totalWrongAnswers);
}

} // namespace Quorvel_ZerizIridev
