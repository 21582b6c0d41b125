#pragma once
// The round: the cart rolls in and, for each question, a cake is shown under the lifted
// cover for 2 s; once the cover is down a statement about it is asked, answered with the true
// or the false button. A right answer counts towards the next level (1, 2 or 3 right answers
// a step by level), a wrong one costs a level at once; the pending right answers survive a
// wrong one, so a step may follow a wrong answer that lowered the step size. 1 s after an
// answer the next cake comes, with the level limited to 0..MaxLevel first. After 60 s the
// round ends: the street stops, the view zooms out, the end panel shows and 1 s later the
// result is handed over. An answer in the last second counts; its next cake is still made
// but never asked about.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/Zeriz_Iridev/CakeQuestion.h"
#include "games/Zeriz_Iridev/CartController.h"
#include "games/Zeriz_Iridev/EnvironmentController.h"
#include "games/Zeriz_Iridev/QuestionPanel.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_ZerizIridev {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr float kShowSeconds = 2;
    static constexpr float kZoom = 1.7f;
    static constexpr float kZoomSeconds = 0.6f;
    static constexpr float kZoomOutSeconds = 0.5f;
    static constexpr double kNextCakeAfter = 1;
    static constexpr double kEndPanelAfter = 0.5;
    static constexpr double kResultAfter = 1;

    engine::Ref<engine::Animator> _canvasAnimator;
    engine::Ref<engine::GameObject> _gamePanel;
    engine::Ref<engine::GameObject> _endPanel;
    engine::Ref<CartController> _cart;
    engine::Ref<EnvironmentController> _environment;
    engine::Ref<QuestionPanel> _questionPanel;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _feedbackTrue;
    engine::Ref<engine::Image> _feedbackFalse;

    int32_t _correctAnswers = 0;
    int32_t _totalCorrectAnswers = 0;
    int32_t _totalWrongAnswers = 0;
    bool _zoomedIn = false;
    CakeQuestion _currentQuestion;

    engine::Animator* CanvasAnimator() const { return _canvasAnimator.get(); }

    void awake() override;
    void onDestroy() override;

    void EndLevel() { Finish(); }
    void AnswerQuestion(bool trueButton);
    void GenerateNewCake();
    void GetQuestion();

    // Right answers needed for one level up at a level.
    static int32_t StepSize(int32_t level);

    // Raised after each new statement is shown (tests and the keys read it).
    engine::Event<> QuestionShown;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void OnFinish() override;

private:
    void OnMoveInCompleted();
    void OnCoverCompleted();
    void Feedback(bool right);
    engine::Routine EndRoutine();
    int32_t& PlayerLevel() const;

    engine::EventHandle _moveInHandle = 0, _coverHandle = 0;
    engine::Tween _gamePanelTween, _backgroundTween, _feedbackSequence;
};

} // namespace Quorvel_ZerizIridev
