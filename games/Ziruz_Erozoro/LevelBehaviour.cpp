/*
 * Runs a round of customers from arrival to score. BeginLevel sends the customer in, and its
 * arrival calls StartOrdering, which makes the orders, opens the kitchen and subscribes to the
 * serve button and to the customer's patience. Whichever of the two fires first goes through
 * FinishOrder, which drops both subscriptions and starts FinishRoutine; that routine settles the
 * result, waits out the feedback and leads back to StartOrdering. _ordering and _timerRunning are
 * set when ordering starts and cleared when an order ends. An event handle of 0 means not
 * subscribed.
 */
#include "games/Ziruz_Erozoro/LevelBehaviour.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/KitchenLayers.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;
using Quorvel_InputController::InputController;
namespace lb = games::levelbehaviour;

LevelBehaviour::LevelBehaviour() {
    // The ordering time starts with the first order, and shows once it runs.
    loadStartsTimer = false;
    loadShowsTimer = false;
}

int32_t LevelBehaviour::MaxOrdersInARow(int32_t level) {
    if (level < 10) return 1;
    if (level < 15) return 2;
    return 3;
}

// The range leaves out its upper bound, hence the + 1: at level 12 the maximum is 2, so range(1,
// 3) gives 1 or 2.
int32_t LevelBehaviour::DrawOrderCount(int32_t level) { return Random::range(1, MaxOrdersInARow(level) + 1); }

int32_t LevelBehaviour::PlayerLevel() const {
    GameManager* m = GameManager::Instance.get();
    return m ? m->PlayerLevel : 1;
}

// The customer's place in the scene has to be read here, before OnLoad moves it to
// kCustomerOutside: it is the spot that later jumps bring customers back to.
void LevelBehaviour::awake() {
    if (Customer* c = _customer.get()) _customerInitPos = c->transform()->localPosition();
    _containers.clear();
    for (Container* c : gameObject()->getComponentsInChildren<Container>(true)) _containers.emplace_back(c);
    _containerMask = KitchenLayers::mask(KitchenLayers::control());
    const int h = Screen::height();
    // The width is scaled by twice the aspect, so a 1:2 screen keeps scale 1 and 1080 by 1920
    // gives 2 * 0.5625 = 1.125. The 0.5 used for a zero height also comes out as 1.
    const float aspect = h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 0.5f;
    transform()->setLocalScale({2 * aspect, 1, 1});
    if (FoodArea* area = _foodArea.get()) area->Active = false;
}

void LevelBehaviour::onEnable() {
    InputController* input = InputController::Instance.get();
    if (!input) return;
    _pressedHandle = input->Pressed.add(this, [this](const PointerEventData& e) { OnPressed(e); });
    _releasedHandle = input->Released.add(this, [this](const PointerEventData& e) { OnReleased(e); });
}

void LevelBehaviour::onDisable() {
    if (InputController* input = InputController::Instance.get()) {
        if (_pressedHandle) input->Pressed.remove(_pressedHandle);
        if (_releasedHandle) input->Released.remove(_releasedHandle);
    }
    _pressedHandle = _releasedHandle = 0;
}

void LevelBehaviour::ShowTimer(float secondsLeft) {
    Text* text = _timerText.get();
    if (!text) return;
    const auto seconds = static_cast<int64_t>(std::ceil(std::max(0.0f, secondsLeft)));
    // The label is rewritten only when the whole second changes. Rounding up shows 12.3 as 13 and
    // 0.2 as 1, so 0 appears just when the time is used up; the start value -1 lets the first call
    // through.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    GameManager* m = GameManager::Instance.get();
    text->setText(m ? m->TimeText(seconds) : timeText(secondsLeft));
}

void LevelBehaviour::OnLoad() {
    for (const auto& ref : _containers)
        if (Container* c = ref.get()) c->Initialize();
    _customerSatisfied = 0;
    _customerUpset = 0;
    if (FoodArea* area = _foodArea.get()) area->Initialize();
    if (Customer* c = _customer.get()) {
        c->Initialize();
        c->ResetSprite();
        c->transform()->setLocalPosition(kCustomerOutside);
        c->OrderCount = DrawOrderCount(PlayerLevel());
    }
}

void LevelBehaviour::JumpCustomer(Vec3 to, float duration, std::function<void()> onArrived) {
    Customer* c = _customer.get();
    if (!c) return;
    Transform* t = c->transform();
    // A jump still running on this transform is stopped first, or two tweens would set its
    // position at once.
    Tweens::kill(t);
    Tween jump = tweenLocalJump(t, to, kJumpHeight, kJumps, duration).setEase(Ease::Linear);
    if (onArrived) jump.bindTo(this).onComplete(std::move(onArrived));
}

void LevelBehaviour::BeginLevel() {
    JumpCustomer(_customerInitPos, _customerEnterDuration, [this] { StartOrdering(); });
}

void LevelBehaviour::StartOrdering() {
    Customer* c = _customer.get();
    FoodArea* area = _foodArea.get();
    if (c) c->GenerateOrders();
    if (area) area->Active = true;
    // The handle check keeps a second subscription out, which would serve twice on one press.
    if (ServeButton* b = _serveButton.get(); b && !_serveHandle) _serveHandle = b->Pressed.add(this, [this] { Serve(); });
    _finished = false;
    if (c && !_timeUpHandle) _timeUpHandle = c->TimeUp.add(this, [this] { OnCustomerTimeUp(); });
    _timerRunning = true;
    _ordering = true;
    if (c) c->setTimerRunning(true);
}

bool LevelBehaviour::EvaluateOrders() const {
    const FoodArea* area = _foodArea.get();
    const Customer* c = _customer.get();
    if (!area || !c) return false;
    const std::vector<Order>& orders = c->Orders();
    size_t shown = 0;
    for (const auto& f : area->Foods())
        if (const Food* food = f.get(); food && food->gameObject()->activeSelf()) ++shown;
    // A surplus food fails the serve even when the others are right: three foods shown for two
    // orders give 3 != 2.
    if (shown != orders.size()) return false;
    for (const Order& order : orders) {
        const Food* match = nullptr;
        for (const auto& f : area->Foods())
            if (const Food* food = f.get(); food && food->Type() == order.FoodType) {
                match = food;
                break;
            }
        if (!match) return false;
        const auto& placed = match->Ingredients();
        if (placed.size() != order.Ingredients.size()) return false;
        // Pieces are compared place by place, so the right ingredients in another order do not
        // pass, nor does a slot whose piece is gone.
        for (size_t i = 0; i < placed.size(); ++i) {
            const Ingredient* piece = placed[i].get();
            if (!piece || piece->Type() != order.Ingredients[i]) return false;
        }
    }
    return true;
}

void LevelBehaviour::Serve() {
    const bool success = EvaluateOrders();
    GameManager::PlayAudioFx(AudioFxType::OrderServe);
    if (success) {
        GameManager::PlayAudioFx(AudioFxType::OrderWin);
        GameManager::PlayAudioFx(AudioFxType::OrderWin2, 0.5f);
        ++_customerSatisfied;
    } else {
        GameManager::PlayAudioFx(AudioFxType::OrderFail);
        ++_customerUpset;
    }
    FinishOrder(success);
}

void LevelBehaviour::OnCustomerTimeUp() {
    GameManager::PlayAudioFx(AudioFxType::OrderFail);
    FinishOrder(false);
}

void LevelBehaviour::Unsubscribe() {
    if (Customer* c = _customer.get(); c && _timeUpHandle) c->TimeUp.remove(_timeUpHandle);
    if (ServeButton* b = _serveButton.get(); b && _serveHandle) b->Pressed.remove(_serveHandle);
    _timeUpHandle = _serveHandle = 0;
}

void LevelBehaviour::FinishOrder(bool success) {
    // Unsubscribing comes first, so that a serve and a time-up cannot both end the same order. The
    // cleared handles also let StartOrdering subscribe again.
    Unsubscribe();
    _ordering = false;
    startRoutine(FinishRoutine(success));
}

Routine LevelBehaviour::FinishRoutine(bool success) {
    _timerRunning = false;
    if (Customer* c = _customer.get()) {
        c->setTimerRunning(false);
        // A right serve takes one order off the row: 2 becomes 1 and the same customer orders
        // again, 1 becomes 0 and it leaves. A failure sets 0, so the customer leaves whatever was
        // left.
        c->OrderCount = success ? c->OrderCount - 1 : 0;
    }
    if (FoodArea* area = _foodArea.get()) area->OnFinish();
    if (Customer* c = _customer.get()) c->GiveFeedback(success);
    if (GameManager* m = GameManager::Instance.get()) m->PlayerLevel = lb::stepLevel(m->PlayerLevel, success ? 1 : -1);
    auto feedback = seconds(kFeedbackSeconds);
    co_await feedback;

    // The references are read again after the wait, since a pointer from before it may no longer
    // be valid.
    if (Customer* c = _customer.get()) c->Initialize();
    if (FoodArea* area = _foodArea.get()) area->Initialize();
    auto reset = seconds(kResetSeconds);
    co_await reset;

    Customer* c = _customer.get();
    if (c && c->OrderCount > 0) {
        StartOrdering();
        auto frame = nextFrame();
        co_await frame;
        co_return;
    }
    // The next customer's row is drawn after the level has been stepped, so it follows the new
    // level.
    if (c) c->OrderCount = DrawOrderCount(PlayerLevel());
    JumpCustomer(kCustomerOutside, _customerExitDuration);
    // The wait lasts as long as the jump, so the look and position change once the customer is
    // outside.
    auto leave = seconds(_customerExitDuration);
    co_await leave;

    if (Customer* next = _customer.get()) {
        next->ResetSprite();
        Tweens::kill(next->transform());
        next->transform()->setLocalPosition(kCustomerOutside);
    }
    // This jump gets no arrival callback: the routine waits for it and calls StartOrdering itself,
    // so a callback would start ordering twice.
    JumpCustomer(_customerInitPos, _customerEnterDuration);
    auto enter = seconds(_customerEnterDuration);
    co_await enter;
    StartOrdering();
    auto frame = nextFrame();
    co_await frame;
}

void LevelBehaviour::OnFinish() {
    if (FoodArea* area = _foodArea.get()) area->OnFinish();
    _timerRunning = false;
    _ordering = false;
    if (Customer* c = _customer.get()) c->setTimerRunning(false);
}

void LevelBehaviour::ReportFinish() {
    if (GameManager* m = GameManager::Instance.get()) m->End(_customerSatisfied, _customerUpset);
}

GameObject* LevelBehaviour::ControlAt(const PointerEventData& eventData) const {
    GameManager* m = GameManager::Instance.get();
    Camera* camera = m ? m->MainCamera() : nullptr;
    if (!camera) return nullptr;
    const Vec3 world = camera->screenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    Collider2D* hit = Physics2D::overlapPoint({world.x, world.y}, _containerMask);
    return hit ? hit->gameObject() : nullptr;
}

void LevelBehaviour::OnPressed(const PointerEventData& eventData) {
    GameObject* hit = ControlAt(eventData);
    if (!hit) return;
    if (Container* c = hit->getComponent<Container>()) c->OnSelect(eventData);
    if (ServeButton* b = hit->getComponent<ServeButton>()) b->OnTouchDown(eventData);
}

void LevelBehaviour::OnReleased(const PointerEventData& eventData) {
    GameObject* hit = ControlAt(eventData);
    if (!hit) return;
    if (ServeButton* b = hit->getComponent<ServeButton>()) b->OnTouchUp(eventData);
}

} // namespace Quorvel_ZiruzErozoro
