#pragma once
// The round: customers come to the booth one after another and order; the player builds
// the orders in the kitchen and serves them.
//
// The round's ordering time (_levelTimer) runs only while a customer waits for its order:
// it stands still while customers come and go and during the feedback. A customer jumps in,
// orders (the kitchen takes taps and the serve button serves), and its order ends with a
// serve (right: a satisfied customer and one level up; wrong: an upset customer and one
// level down) or when its patience runs out (one level down, neither counter). After 1 s of
// feedback and 0.5 s more it orders again while it has orders left in a row, else it jumps
// out and a new customer jumps in. The round ends when the ordering time is used up; the
// order then being built counts for nothing.
//
// Presses and releases come from the scene's InputController: the pointer's world point is
// tested against the controls' layer; a container gets the press, the serve button the press
// and the release.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "games/Ziruz_Erozoro/Container.h"
#include "games/Ziruz_Erozoro/Customer.h"
#include "games/Ziruz_Erozoro/FoodArea.h"
#include "games/Ziruz_Erozoro/ServeButton.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_ZiruzErozoro {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr engine::Vec3 kCustomerOutside{9, 0, 0};
    static constexpr float kJumpHeight = 0.2f;
    static constexpr int kJumps = 4;
    static constexpr double kFeedbackSeconds = 1;
    static constexpr double kResetSeconds = 0.5;

    engine::Ref<FoodArea> _foodArea;
    engine::Ref<Customer> _customer;
    engine::Ref<ServeButton> _serveButton;
    float _customerEnterDuration = 1;
    float _customerExitDuration = 0.8f;
    engine::Vec3 _customerInitPos{};
    std::vector<engine::Ref<Container>> _containers;
    uint32_t _containerMask = 0;
    int32_t _customerSatisfied = 0;
    int32_t _customerUpset = 0;

    LevelBehaviour();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void BeginLevel();
    void Serve();
    bool EvaluateOrders() const;

    // How many orders a customer may place in a row at a level: 1 below 10, 2 from 10 to 14,
    // 3 from 15 on; a customer's count is drawn from 1 to that.
    static int32_t MaxOrdersInARow(int32_t level);
    static int32_t DrawOrderCount(int32_t level);

    // Whether a customer is ordering now (the kitchen and the serve button are live).
    bool Ordering() const { return _ordering; }

protected:
    void Unsubscribe() override;
    void OnLoad() override;
    void OnFinish() override;
    void ReportFinish() override;
    void ShowTimer(float secondsLeft) override;

private:
    void StartOrdering();
    void OnCustomerTimeUp();
    void FinishOrder(bool success);
    engine::Routine FinishRoutine(bool success);
    void JumpCustomer(engine::Vec3 to, float duration, std::function<void()> onArrived = {});
    void OnPressed(const engine::PointerEventData& eventData);
    void OnReleased(const engine::PointerEventData& eventData);
    engine::GameObject* ControlAt(const engine::PointerEventData& eventData) const;
    int32_t PlayerLevel() const;

    engine::EventHandle _serveHandle = 0, _timeUpHandle = 0;
    engine::EventHandle _pressedHandle = 0, _releasedHandle = 0;
    bool _ordering = false;
    int64_t _shownSeconds = -1;
};

} // namespace Quorvel_ZiruzErozoro
