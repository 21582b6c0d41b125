#pragma once
// The harbour's round. Boats are spawned at the spawn point one after another (1.5 s apart,
// up to a number that grows with the level, never more than there are berths, counting the
// boats still on their way out) and sent to the first free berth. At its berth a boat asks
// for a service after 1 s; the player selects the berth (its bubble, or the boat) and taps
// a service button. A right service works for 1.5 s; a boat with more requests asks again
// after 1 s (and earns 100 points in between), a fully served one waits 3 s to be sent off
// with a tap. A wrong service, a request that runs out, or a boat not sent off in time sends
// the boat away upset.
//
// A satisfied boat earns 100 points (twice that under the Score power-up), fills a twelfth
// of the power-up meter per 100 points, and every second satisfied boat raises the level; an
// upset boat costs 100 points and a level. The level is clamped into 1..25 whenever a boat
// spawns or asks. The round ends only when its time is up (60 s, plus 10 s per Time
// power-up); then every routine and every boat stops and the counts go to the manager.
//
// The round's object is stretched across the screen (x scale 2 x width / height), and the
// harbour under it with it; the water's navigation mesh is baked once it has its width.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/Routine.h"
#include "games/Rurudi_Zurezudazo/Boat.h"
#include "games/Rurudi_Zurezudazo/HUDPanel.h"
#include "games/Rurudi_Zurezudazo/Port.h"
#include "games/Rurudi_Zurezudazo/PowerUpType.h"
#include "games/Rurudi_Zurezudazo/Request.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_RurudiZurezudazo {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr int32_t MaxScore = 100000;
    static constexpr float kGoneBelowY = -6;
    static constexpr float kTimePowerUpSeconds = 10;
    static constexpr int kMeterStepsPerGain = 12;

    // Scene tunables.
    int _scoreGain = 100;
    int _doubleServiceMinLevel = 4;
    float _requestTimer = 10;
    float _requestTimerVip = 6;
    float _serviceTimer = 1.5f;
    float _powerUpTimer = 5;
    float _requestDelay = 1;
    float _spawnInterval = 1.5f;
    float _boatLeaveTimer = 3;
    float _boatDoubleRequestChance = 0.4f;
    int _boatEventMinRequests = 3;
    int _boatEventMaxRequests = 5;

    // Scene references.
    std::vector<engine::Ref<Port>> _ports;
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::Transform> _leavePoint;
    engine::Ref<engine::Transform> _boatsParent;
    engine::Ref<HUDPanel> _hudPanel;
    engine::Ref<engine::NavMeshSurface> _navSurface;

    int32_t MaxTier() const { return _maxTier; }
    int Score() const { return _score; }
    void setScore(int score);

    void SpawnBoat();
    void MakeRequest(Boat* boat, Port* port);
    void LeaveBoat(Port* port);
    void OnPortReached(Boat* boat, Port* port);
    void OnBoatSelected(Boat* boat);
    void OnBubbleSelected(Port* port);
    void OnServiceSelected(RequestType type);
    // The action of power-up button typeId; ignored outside 0..3, while that power-up runs
    // and after the round.
    void ApplyPowerUp(int typeId);

    // How many boats the spawn routine keeps in the harbour at a level.
    static int SpawnTarget(int32_t playerLevel);
    // The requests a new boat of the type makes at a (clamped) level.
    int RequestCountFor(BoatType type, int32_t level) const;

    // The round's state, for the scene and for tests.
    const std::vector<engine::Ref<Boat>>& boats() const { return _boats; }
    const std::vector<std::shared_ptr<Request>>& requests() const { return _requests; }
    Port* selectedPort() const { return _selectedPort.get(); }
    int boatsSatisfied() const { return _boatsSatisfied; }
    int boatsUpset() const { return _boatsUpset; }
    int correctCount() const { return _correctCount; }
    float scoreMultiplier() const { return _scoreMultiplier; }
    float workSpeedMultiplier() const { return _workSpeedMultiplier; }
    bool serviceBoatNext() const { return _serviceBoatNext; }
    bool powerUpRunning(PowerUpType type) const;
    bool _spawning = false;

    void awake() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void RoundUpdate() override;
    void OnFinish() override;
    void ReportFinish() override;
    void ShowTimer(float secondsLeft) override;

private:
    engine::Routine SpawnRoutine();
    engine::Routine RequestRoutine(engine::Ref<Boat> boat, engine::Ref<Port> port);
    engine::Routine PowerUpRoutine(PowerUpType type);
    void startRequestRoutine(Boat* boat, Port* port);
    void updatePort(Port& port, Boat& boat);
    bool isOurs(const Boat* boat) const;
    bool isOurs(const Port* port) const;
    int32_t clampedLevel();

    engine::Ref<Boat> _lastBoat;
    engine::Ref<Port> _selectedPort;
    std::vector<engine::Ref<Boat>> _boats;
    std::vector<std::shared_ptr<Request>> _requests;
    std::map<int, engine::RoutineId> _powerUpRoutines;
    int _correctCount = 0;
    int _boatsSatisfied = 0;
    int _boatsUpset = 0;
    size_t _maxBoats = 0;
    bool _serviceBoatNext = false;
    float _workSpeedMultiplier = 1;
    float _scoreMultiplier = 1;
    int32_t _maxTier = 1;
    int32_t _highestRequestTier = 0;
    int _score = 0;
    engine::EventHandle _portReachedHandle = 0, _boatSelectedHandle = 0, _bubbleSelectedHandle = 0, _serviceSelectedHandle = 0;
};

} // namespace Quorvel_RurudiZurezudazo
