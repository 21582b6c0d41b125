#pragma once
// A boat of the harbour, sailing on its navigation agent. The boat turns itself: the agent
// neither rotates it nor sets its height. Each frame:
//   - a feedback icon over it stays upright;
//   - within 0.05 of its target the agent stops, the boat takes its berth's rotation (its
//     own without a berth) and, the first time for this berth, raises PortReached;
//   - otherwise the agent moves it and it wants to face the way it goes (its local up
//     against the agent's velocity, so its bow, drawn towards local -y, leads);
//   - its speed is 0 at the target, _moveSpeed while the turn left is under 8 degrees, and
//     a crawl of 0.001 otherwise, so it turns almost on the spot before it moves on;
//   - a turn of more than 5 degrees runs as a linear rotation tween at _rotationSpeed turns
//     per second; a smaller one is made at once.
// Pressing the boat raises BoatSelected. At the round's end, and when it is destroyed, the
// boat stops where it is: its tween ends and its agent is switched off.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "games/Rurudi_Zurezudazo/BoatType.h"

namespace Quorvel_RurudiZurezudazo {

class Port;

class Boat : public engine::Component, public engine::IPointerDownHandler {
public:
    QV_CLONABLE(Boat)

    static constexpr float kArrivalDistance = 0.05f;
    static constexpr float kCrawlSpeed = 0.001f;
    static constexpr float kCrawlAngle = 8;    // degrees: a wider turn crawls
    static constexpr float kTweenAngle = 5;    // degrees: a wider turn is tweened
    static constexpr int kLeavingPriorityRaise = 50;

    // Template settings.
    BoatType _type = BoatType::Regular;
    int32_t _tier = 1;
    float _moveSpeed = 1;
    float _rotationSpeed = 0.5f;  // turns per second
    float _feedbackDuration = 2;
    engine::Ref<engine::GameObject> _selection;

    // The round's marks: every request served, the last service right, on its way out, and
    // the requests still to come.
    bool Finished = false;
    bool Correct = false;
    bool Left = false;
    int RequestCount = 1;

    // Shared by every boat: a boat reached its berth; a boat was pressed.
    static inline engine::Event<Boat*, Port*> PortReached;
    static inline engine::Event<Boat*> BoatSelected;

    BoatType Type() const { return _type; }
    int32_t Tier() const { return _tier; }
    Port* CurrentPort() const { return _currentPort.get(); }
    bool Selected() const;
    void setSelected(bool selected);

    // Sends the boat to a berth, which takes it as its boat.
    void SetDestination(Port* port);
    // Sends the boat to a point away from any berth (its berth lets it go); with
    // increasePriority it gives way to the other boats.
    void SetTarget(engine::Vec3 position, bool increasePriority);
    // Shows the success or failure icon over the boat for _feedbackDuration, in place of
    // any icon shown.
    void GiveFeedback(bool success);
    // Stops the boat where it is (the round's end).
    void Stop();

    engine::NavMeshAgent* agent() const { return _agent.get(); }
    engine::Vec3 target() const { return _target; }
    bool destinationReached() const { return _destinationReached; }
    engine::GameObject* feedback() const { return _feedback.get(); }
    bool stopped() const { return _stopped; }

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    void turnTowards(engine::Quat wanted, float angle);
    engine::Routine FeedbackRoutine(engine::Ref<engine::GameObject> icon);

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Vec3 _target{};
    engine::Ref<Port> _currentPort;
    bool _destinationReached = false;
    bool _stopped = false;
    engine::Tween _rotateTween;
    engine::Quat _rotateTarget{};
    engine::Ref<engine::GameObject> _feedback;
    engine::RoutineId _feedbackRoutine = 0;
};

} // namespace Quorvel_RurudiZurezudazo
