#pragma once
// The round at the station. Load clears the forecourt and rolls a car into each slot (each
// from 5 units to the right of its slot, one after the other); only when they stand does
// play begin: the first question, then the round's time runs.
//
// A question names a service and an equation; the player drags that service's control
// (the press finds the control under the finger through the 2D physics) and presses submit
// before the request's time runs out. A time-out is a wrong answer. Two right answers
// (counted across wrong ones) raise the level by one, each wrong answer lowers it by one;
// the level is brought into 0..25 when the next question is made. After each answer the
// head car shows its mood and, 0.2 s later, leaves while the others move up and a new car
// joins at the back; then comes the next question. Submit is hidden while the queue moves.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/input/InputController.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "games/Zoda_Zu_Dodi/CarBehaviour.h"
#include "games/Zoda_Zu_Dodi/MathTextController.h"
#include "games/Zoda_Zu_Dodi/QuestionData.h"
#include "games/Zoda_Zu_Dodi/QuestionTierData.h"
#include "games/Zoda_Zu_Dodi/ServiceBehaviour.h"
#include "games/Zoda_Zu_Dodi/ServiceButton.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_ZodaZuDodi {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr float kQueueLead = 0.2f;       // seconds before the queue moves on
    static constexpr float kFeedbackDelay = 0.2f;   // seconds before the answer's sound
    static constexpr float kRollInOffset = 5;       // world units right of a slot
    static constexpr int32_t kMinLevel = 0;
    static constexpr int kRightAnswersPerLevel = 2;

    engine::Ref<engine::GameObject> _submitButton;
    engine::Ref<MathTextController> _mathTextController;
    std::vector<engine::Ref<ServiceBehaviour>> _services;
    engine::Ref<engine::Transform> _carEntry;
    engine::Ref<engine::Transform> _carExit;
    std::vector<engine::Ref<engine::Transform>> _carSlots;  // head first
    float _carMoveDuration = 0.8f;
    engine::Ref<engine::Image> _requestTimerFill;  // optional: the request's time left

    std::vector<engine::Ref<CarBehaviour>> _cars;  // head first
    int _trueCount = 0;
    int _correctCount = 0;
    int _failCount = 0;
    engine::Ref<ServiceBehaviour> _currentService;
    std::optional<QuestionData> _currentQuestionData;
    engine::Ref<ServiceButton> _currentButton;
    float _requestTimer = 0;
    engine::Sequence _carSequence;

    LevelBehaviour() { loadStartsTimer = false; }

    // Submit: judges the open question by its service's control.
    void Evaluate();
    // Makes and shows the next question.
    void GenerateQuestion();

    // The question's service, kind and difficulty, each uniform up to the tier's highest.
    static QuestionData NewQuestion(const QuestionTierData& tier);
    // The question's denominator from the pool and its fractions by its kind; false (and the
    // question unchanged) when the pool has no number of at least 1.
    static bool DrawFractions(QuestionData& question, const std::vector<int32_t>& numbers);
    // The level after an answer, with the count of right answers since the last rise.
    static int32_t NextLevel(int32_t level, bool right, int& trueCount);

    void awake() override;
    void onDestroy() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void RoundUpdate() override;
    void OnFinish() override;
    void ReportFinish() override;

private:
    CarBehaviour* NewCar(engine::Transform* parent);
    void FillQueue();
    void MoveQueue();
    void Judge(bool right);
    void HideQuestion();
    void ShowRequestTime();
    ServiceBehaviour* ServiceOf(ServiceType type) const;

    void OnPressed(const engine::PointerEventData& eventData);
    void OnMoved(const engine::PointerEventData& eventData);
    void OnReleased(const engine::PointerEventData& eventData);
    void OnServiceValueChanged(float value);

    float _requestTime = 0;
    engine::Ref<Quorvel_InputController::InputController> _input;
    engine::EventHandle _pressedHandle = 0, _movedHandle = 0, _releasedHandle = 0, _valueHandle = 0;
};

} // namespace Quorvel_ZodaZuDodi
