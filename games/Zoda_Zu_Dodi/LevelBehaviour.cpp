/*
 * Runs the round as a loop of cars and fraction questions. OnLoad clears the previous round and
 * rolls in a queue; when that ends, GenerateQuestion opens a question. It closes in Judge, reached
 * from Evaluate or from a time-out in RoundUpdate, which counts the answer, steps the level and
 * calls MoveQueue, whose completion opens the next question. _currentService is set only while a
 * question is open, so the other methods use it to tell whether there is anything to judge.
 * _carSequence holds the current queue movement and is killed before another replaces it.
 */
#include "games/Zoda_Zu_Dodi/LevelBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "games/Zoda_Zu_Dodi/GameManager.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;
namespace lb = games::levelbehaviour;

namespace {

void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}

void hideService(ServiceBehaviour* service) {
    if (service) service->gameObject()->setActive(false);
}

// A uniform whole number in lo..hi, both included.
int32_t drawBetween(int32_t lo, int32_t hi) { return Random::range(lo, hi + 1); }

} // namespace

// --- questions ----------------------------------------------------------------------------

QuestionData LevelBehaviour::NewQuestion(const QuestionTierData& tier) {
    QuestionData q;
    // The tier's entry is an upper bound: with a value of 2 the draw gives 0, 1 or 2.
    q.ServiceType = static_cast<ServiceType>(drawBetween(0, static_cast<int32_t>(tier.ServiceType)));
    q.QuestionType = static_cast<QuestionType>(drawBetween(0, static_cast<int32_t>(tier.QuestionType)));
    q.Difficulty = static_cast<QuestionDifficulty>(drawBetween(0, static_cast<int32_t>(tier.Difficulty)));
    return q;
}

bool LevelBehaviour::DrawFractions(QuestionData& q, const std::vector<int32_t>& numbers) {
    if (numbers.empty()) return false;
    // Random::range leaves out its upper end, so size() is the right bound for an index.
    const int32_t n = numbers[static_cast<size_t>(Random::range(0, static_cast<int>(numbers.size())))];
    if (n < 1) return false;
    // A part of c: 1..c - 1, or 1 when c is 1.
    auto partOf = [](int32_t c) { return c > 1 ? drawBetween(1, c - 1) : 1; };
    switch (q.QuestionType) {
    case QuestionType::Simple: {
        const int32_t c = drawBetween(1, n);
        // Result stays unsimplified here while the operand is reduced: c = 6 and n = 8 ask for 3/4
        // with a denominator of 8.
        q.Result = {c, n};
        q.Op2 = q.Result.Simplified();
        q.Op1.reset();
        break;
    }
    case QuestionType::Addition: {
        const int32_t c = drawBetween(1, n);
        q.Result = {c, n};
        const int32_t d = partOf(c);
        // With n = 8, c = 5 and d = 2 this is 1/4 + 3/8 = 5/8. When c is 1, d is 1 too and the
        // second operand is 0/n.
        q.Op1 = Fraction{d, n}.Simplified();
        q.Op2 = Fraction{c - d, n}.Simplified();
        break;
    }
    case QuestionType::Subtraction: {
        const int32_t c = drawBetween(1, n);
        q.Op1 = Fraction{c, n};
        const int32_t d = partOf(c);
        // With n = 12, c = 9 and d = 3 this is 9/12 - 1/2 = 1/4. The result is reduced, so the
        // service gets 4 as its denominator, not 12.
        q.Result = Fraction{d, n}.Simplified();
        q.Op2 = Fraction{c - d, n}.Simplified();
        break;
    }
    case QuestionType::Multiplication: {
        // m is a divisor of n other than 1 (n itself when n has no other), c a divisor of m:
        // c/n x (m/c)/1 = m/n.
        const std::vector<int32_t> dividers = Fraction::GetDividers(n);
        // GetDividers puts 1 first, so drawing from index 1 leaves it out.
        const int32_t m = dividers.size() > 1
                              ? dividers[static_cast<size_t>(Random::range(1, static_cast<int>(dividers.size())))]
                              : n;
        q.Result = {m, n};
        const std::vector<int32_t> ofM = Fraction::GetDividers(m);
        const int32_t c = ofM[static_cast<size_t>(Random::range(0, static_cast<int>(ofM.size())))];
        // With n = 12, m = 6 and c = 2 this is 2/12 x 3/1 = 6/12. The division is exact because c
        // divides m.
        q.Op2 = {m / c, 1};
        q.Op1 = Fraction{c, n};
        break;
    }
    }
    return true;
}

// A wrong answer steps down at once; a right one steps up only when trueCount reaches
// kRightAnswersPerLevel. A wrong answer leaves trueCount alone, so the right answers need not come
// in a row.
int32_t LevelBehaviour::NextLevel(int32_t level, bool right, int& trueCount) {
    if (!right) return lb::stepLevel(level, -1);
    if (++trueCount < kRightAnswersPerLevel) return level;
    trueCount = 0;
    return lb::stepLevel(level, 1);
}

ServiceBehaviour* LevelBehaviour::ServiceOf(ServiceType type) const {
    // The first live service of the type wins. Null makes GenerateQuestion return without opening
    // a question.
    for (const Ref<ServiceBehaviour>& s : _services)
        if (ServiceBehaviour* service = s.get(); service && service->Type() == type) return service;
    return nullptr;
}

void LevelBehaviour::GenerateQuestion() {
    hideService(_currentService.get());
    GameManager* manager = GameManager::Instance.get();
    const Q87_PrefabData* data = GameManager::PrefabData();
    if (!manager || !data) return;
    // Written back as well as used, so the manager holds the level that is really played: 30
    // becomes 25.
    const int32_t level = std::clamp(manager->PlayerLevel, kMinLevel, GameManager::MaxLevel);
    manager->PlayerLevel = level;
    const QuestionTierData* tier = data->GetQuestionTierData(level);
    if (!tier) {
        Log::error("Zoda_Zu_Dodi: no question tier for level " + std::to_string(level));
        return;
    }
    QuestionData question = NewQuestion(*tier);
    _currentQuestionData = question;
    ServiceBehaviour* service = ServiceOf(question.ServiceType);
    if (!service) return;
    // The operand form belongs to the chosen service rather than to the draw, and reaches the
    // display inside the question.
    question.OperandType = service->OperandType();
    if (!DrawFractions(question, data->GetNumbersInTier(static_cast<int>(question.Difficulty)))) {
        Log::error("Zoda_Zu_Dodi: no numbers for " + std::string(enumName(question.Difficulty)) + " questions");
        return;
    }
    // Stored again because the copy made above has no fractions or operand type yet.
    _currentQuestionData = question;

    if (MathTextController* display = _mathTextController.get()) {
        display->gameObject()->setActive(true);
        if (Text* text = display->_questionText.get()) text->setText(service->Text());
        display->SetText(question);
    }
    _currentService = service;
    service->gameObject()->setActive(true);
    service->setInteractable(true);
    service->SetService(question.Result.Denominator, 0, question.Result.Nominator);
    // _requestTimer runs down while _requestTime keeps the full wait, which the fill is measured
    // against.
    _requestTimer = _requestTime = tier->WaitTime;
    ShowRequestTime();
    setActive(_submitButton, true);
}

// --- the round ----------------------------------------------------------------------------

void LevelBehaviour::awake() {
    for (const Ref<ServiceBehaviour>& s : _services) hideService(s.get());
    HideQuestion();
    setActive(_submitButton, false);
}

void LevelBehaviour::onDestroy() {
    // The sequence's completion callback captures this, so it must not outlive the component.
    _carSequence.kill();
    LevelBehaviourBase::onDestroy();
}

void LevelBehaviour::HideQuestion() {
    if (MathTextController* display = _mathTextController.get()) display->gameObject()->setActive(false);
}

void LevelBehaviour::ShowRequestTime() {
    // 3 seconds left of 12 fill 0.25. The clamp covers the frame in which the timer drops below 0,
    // and the check avoids dividing by a zero wait.
    if (Image* fill = _requestTimerFill.get()) fill->setFillAmount(_requestTime > 0 ? std::clamp(_requestTimer / _requestTime, 0.0f, 1.0f) : 0.0f);
}

void LevelBehaviour::OnLoad() {
    // Killed before the cars go, since its tweens move their transforms and its completion opens a
    // question.
    _carSequence.kill();
    for (const Ref<CarBehaviour>& c : _cars)
        if (CarBehaviour* car = c.get()) GameObject::destroy(car->gameObject());
    _cars.clear();
    for (const Ref<ServiceBehaviour>& s : _services) hideService(s.get());
    _currentService = {};
    _currentQuestionData.reset();
    _currentButton = {};
    _requestTimer = 0;
    setActive(_submitButton, false);
    HideQuestion();
    _trueCount = _correctCount = _failCount = 0;
    FillQueue();
}

CarBehaviour* LevelBehaviour::NewCar(Transform* parent) {
    const Q87_PrefabData* data = GameManager::PrefabData();
    const CarBehaviour* templ = data ? data->GetRandomCar() : nullptr;
    // Null without prefab data or a car template; both callers then go on without that car.
    if (!templ) return nullptr;
    GameObject* go = GameObject::instantiate(*templ->gameObject(), parent ? parent->gameObject() : nullptr);
    return go->getComponent<CarBehaviour>();
}

void LevelBehaviour::FillQueue() {
    for (const Ref<Transform>& s : _carSlots) {
        Transform* slot = s.get();
        if (!slot) continue;
        if (CarBehaviour* car = NewCar(slot)) {
            car->transform()->setLocalPosition({});
            _cars.emplace_back(car);
        }
    }
    const float n = static_cast<float>(_cars.size());
    _carSequence = Tweens::sequence(this);
    for (size_t i = 0; i < _cars.size(); ++i) {
        CarBehaviour* car = _cars[i].get();
        Transform* t = car->transform();
        t->setLocalPosition({kRollInOffset, 0, 0});
        Ref<CarBehaviour> ref(car);
        // Starts are spread over one move's duration: with 4 cars and a duration of 1 second they
        // fall at 0, 0.25, 0.5 and 0.75, so the moves overlap and the last ends at 1.75.
        _carSequence.insert(_carMoveDuration / n * static_cast<float>(i),
                            tweenLocalMove(t, {0, 0, 0}, _carMoveDuration)
                                .setEase(Ease::OutQuad)
                                .onStart([ref] { ref.with([](CarBehaviour& c) { c.setMoving(true); }); })
                                .onComplete([ref] { ref.with([](CarBehaviour& c) { c.setMoving(false); }); }));
    }
    // The timer flag is set only after the roll-in, so RoundUpdate does not count request time
    // before the first question.
    _carSequence.onComplete([this] {
        GenerateQuestion();
        _timerRunning = true;
        if (GameManager* manager = GameManager::Instance.get()) manager->State = GameManager::GameState::playing;
    });
}

void LevelBehaviour::MoveQueue() {
    setActive(_submitButton, false);
    _carSequence.kill();
    // Held as a reference of its own, because the completion has to find this car after the move.
    const Ref<CarBehaviour> head = _cars.empty() ? Ref<CarBehaviour>{} : _cars.front();
    if (CarBehaviour* newcomer = NewCar(nullptr)) {
        if (Transform* entry = _carEntry.get()) newcomer->transform()->setPosition(entry->position());
        _cars.emplace_back(newcomer);
    }
    const float n = static_cast<float>(_cars.size());
    _carSequence = Tweens::sequence(this);
    _carSequence.appendInterval(kQueueLead);
    for (size_t i = 0; i < _cars.size(); ++i) {
        CarBehaviour* car = _cars[i].get();
        if (!car) continue;
        Ref<CarBehaviour> ref(car);
        Tween move;
        if (i == 0) {
            const Transform* exit = _carExit.get();
            // World positions are used because cars from FillQueue are still children of their
            // first slots, while newcomers have no parent.
            move = tweenMove(car->transform(), exit ? exit->position() : car->transform()->position(), _carMoveDuration)
                       .setEase(Ease::InQuad);
        } else {
            // Each car moves up one place: with 4 slots and a full queue the newcomer is car 4 and
            // takes slot 3. A car without a slot stays where it is.
            const Transform* slot = i - 1 < _carSlots.size() ? _carSlots[i - 1].get() : nullptr;
            move = tweenMove(car->transform(), slot ? slot->position() : car->transform()->position(), _carMoveDuration)
                       .setEase(Ease::InOutQuad)
                       .onComplete([ref] { ref.with([](CarBehaviour& c) { c.setMoving(false); }); });
        }
        move.onStart([ref] { ref.with([](CarBehaviour& c) { c.setMoving(true); }); });
        // Insert times count from the start of the sequence, so the lead has to be added to each
        // of them.
        _carSequence.insert(kQueueLead + _carMoveDuration / n * static_cast<float>(i), move);
    }
    _carSequence.onComplete([this, head] {
        if (CarBehaviour* car = head.get()) GameObject::destroy(car->gameObject());
        auto it = std::find_if(_cars.begin(), _cars.end(), [&](const Ref<CarBehaviour>& c) { return c == head; });
        // Erasing the served car brings the next one to the front, where Judge looks for the car
        // to give a face.
        if (it != _cars.end()) _cars.erase(it);
        GenerateQuestion();
    });
}

void LevelBehaviour::RoundUpdate() {
    // Once the time is up this frame's count-down ends the round, before any time-out.
    if (!_timerRunning || Timer() <= 0) return;
    // The frame that uses up the timer only shows the empty fill; the next frame judges the
    // question as wrong. Judge clears _currentService, so a time-out counts once.
    if (_requestTimer > 0) {
        _requestTimer -= Time::deltaTime;
    } else if (_currentService) {
        _requestTimer = 0;
        Judge(false);
    }
    if (_currentService) ShowRequestTime();
}

void LevelBehaviour::Evaluate() {
    // A submit after the round's end must not change the counts.
    if (_finished) return;
    ServiceBehaviour* service = _currentService.get();
    // Between questions there is no service, so a repeated submit does nothing.
    if (!service) return;
    GameManager::PlayAudioFx(AudioFxType::Submit);
    Judge(service->Evaluate());
}

void LevelBehaviour::Judge(bool right) {
    if (ServiceBehaviour* service = _currentService.get()) {
        service->setInteractable(false);
        hideService(service);
    }
    HideQuestion();
    // Cleared before the queue moves, so neither RoundUpdate nor another Evaluate can judge the
    // same question twice.
    _currentService = {};
    _currentQuestionData.reset();
    Log::info(right ? "True" : "False");

    GameManager* manager = GameManager::Instance.get();
    if (right) {
        ++_correctCount;
        GameManager::PlayAudioFx(AudioFxType::Success, kFeedbackDelay);
    } else {
        ++_failCount;
        GameManager::PlayAudioFx(AudioFxType::Fail, kFeedbackDelay);
    }
    // Called even without a manager so that _trueCount stays up to date; the level is then
    // dropped.
    const int32_t level = NextLevel(manager ? manager->PlayerLevel : 0, right, _trueCount);
    if (manager) manager->PlayerLevel = level;

    if (!_cars.empty())
        if (CarBehaviour* head = _cars.front().get()) head->GiveFeedback(right);
    MoveQueue();
}

void LevelBehaviour::OnFinish() {
    if (GameManager* manager = GameManager::Instance.get()) manager->State = GameManager::GameState::idle;
    setActive(_submitButton, false);
    // Stops a queue movement whose completion would open another question after the end.
    _carSequence.kill();
    // Moves cut off by the kill may not reach their onComplete, so the animations are stopped
    // here.
    for (const Ref<CarBehaviour>& c : _cars)
        if (CarBehaviour* car = c.get()) car->setMoving(false);
}

void LevelBehaviour::ReportFinish() {
    // Time-outs are among the wrong answers, since they pass through Judge as well.
    if (GameManager* manager = GameManager::Instance.get()) manager->Finish(_correctCount, _failCount);
}

// --- input --------------------------------------------------------------------------------

void LevelBehaviour::Subscribe() {
    // Makes a repeated call replace the handlers instead of adding a second set.
    Unsubscribe();
    if (auto* input = Quorvel_InputController::InputController::Instance.get()) {
        // Remembered so that Unsubscribe removes the handles from the controller that issued them.
        _input = input;
        _pressedHandle = input->Pressed.add(this, [this](const PointerEventData& e) { OnPressed(e); });
        _movedHandle = input->Moved.add(this, [this](const PointerEventData& e) { OnMoved(e); });
        _releasedHandle = input->Released.add(this, [this](const PointerEventData& e) { OnReleased(e); });
    }
    _valueHandle = ServiceBehaviour::ValueChanged.add(this, [this](float v) { OnServiceValueChanged(v); });
}

void LevelBehaviour::Unsubscribe() {
    if (auto* input = _input.get()) {
        input->Pressed.remove(_pressedHandle);
        input->Moved.remove(_movedHandle);
        input->Released.remove(_releasedHandle);
    }
    // This event belongs to the class, not to the input controller, so it is removed even when the
    // controller is gone.
    if (_valueHandle) ServiceBehaviour::ValueChanged.remove(_valueHandle);
    _input = {};
    _pressedHandle = _movedHandle = _releasedHandle = _valueHandle = 0;
}

void LevelBehaviour::OnPressed(const PointerEventData& eventData) {
    // Cleared first, so a press that hits no button leaves nothing for OnMoved to drag.
    _currentButton = {};
    const Camera* camera = GameManager::MainCamera();
    if (!camera) return;
    const Vec3 world = camera->screenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    if (Collider2D* hit = Physics2D::overlapPoint({world.x, world.y}, Physics2D::AllLayers))
        _currentButton = hit->gameObject()->getComponent<ServiceButton>();
}

void LevelBehaviour::OnMoved(const PointerEventData& eventData) {
    // The button picked at the press keeps getting the drag until release, even when the finger
    // leaves its collider.
    if (ServiceButton* button = _currentButton.get()) button->OnDrag(eventData);
}

void LevelBehaviour::OnReleased(const PointerEventData&) { _currentButton = {}; }

void LevelBehaviour::OnServiceValueChanged(float value) {
    // Value changes while no question is open neither touch the display nor tick.
    if (!_currentQuestionData) return;
    if (MathTextController* display = _mathTextController.get()) display->UpdateResult(value);
    GameManager::PlayAudioFx(AudioFxType::Tick);
}

} // namespace Quorvel_ZodaZuDodi
