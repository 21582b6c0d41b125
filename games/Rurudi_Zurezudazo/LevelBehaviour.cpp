/*
 * Drives a harbour round from three sides that share the berths, the boats and the selected berth:
 * routines that wait, a per-frame pass, and handlers for events. SpawnRoutine adds boats; once one
 * berths, RequestRoutine waits and MakeRequest puts the berth in WaitingRequest. A right service
 * moves it to Working, where updatePort counts the work down and then starts another request or
 * goes to WaitingLeave. Departures go through LeaveBoat, which settles score, level and counts
 * from boat->Correct, so that flag must be right before the call. OnFinish leaves score and counts
 * as they are; OnLoad resets them for the next round.
 */
#include "games/Rurudi_Zurezudazo/LevelBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "games/Rurudi_Zurezudazo/GameManager.h"
#include "games/Rurudi_Zurezudazo/UIServiceElement.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;
namespace lb = games::levelbehaviour;

namespace {
constexpr int32_t kLowestLevel = 1;
constexpr int32_t kHighestLevel = 25;
} // namespace

void LevelBehaviour::awake() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1080 x 1920 screen the x scale is 2 * 1080 / 1920 = 1.125. The check avoids dividing by
    // a zero height, in which case the scale stays as the scene set it.
    if (h > 0) transform()->setLocalScale({2 * w / h, 1, 1});
    // While this flag is set, ApplyPowerUp ignores its buttons and SpawnRoutine adds no boats.
    _finished = true;
    if (NavMeshSurface* water = _navSurface.get()) water->buildNavMesh();
}

// The one place that writes _score, so the stored value and the HUD stay equal and within
// 0..MaxScore: losing 100 points at a score of 50 leaves 0, not -50.
void LevelBehaviour::setScore(int score) {
    _score = std::clamp(score, 0, MaxScore);
    if (HUDPanel* hud = _hudPanel.get()) hud->SetScoreText(_score);
}

void LevelBehaviour::ShowTimer(float secondsLeft) {
    if (HUDPanel* hud = _hudPanel.get()) hud->SetTimerText(secondsLeft);
}

// Writes the clamped level back to the manager instead of only returning it, so a level that has
// slipped to 0 becomes 1 for later readers too. Without a manager the lowest level is used.
int32_t LevelBehaviour::clampedLevel() {
    GameManager* m = GameManager::Instance.get();
    if (!m) return kLowestLevel;
    m->PlayerLevel = std::clamp(m->PlayerLevel, kLowestLevel, kHighestLevel);
    return m->PlayerLevel;
}

// Works on an unclamped level, since both ends are open: 2 gives 3 boats, 3 gives 4, 10 gives 5,
// and 19 or more gives 6.
int LevelBehaviour::SpawnTarget(int32_t playerLevel) {
    if (playerLevel < 3) return 3;
    if (playerLevel <= 9) return 4;
    if (playerLevel <= 18) return 5;
    return 6;
}

// An Event boat ignores the level. For the others the level test comes first, so with the default
// settings no chance is drawn below level 4, and from there about 40 percent of boats ask twice.
int LevelBehaviour::RequestCountFor(BoatType type, int32_t level) const {
    if (type == BoatType::Event) return Random::range(_boatEventMinRequests, _boatEventMaxRequests);
    if (level >= _doubleServiceMinLevel && Random::value() < _boatDoubleRequestChance) return 2;
    return 1;
}

// The boat events are static and shared by all boats, so a handler must check that the sender
// belongs to this round.
bool LevelBehaviour::isOurs(const Boat* boat) const {
    return boat && std::any_of(_boats.begin(), _boats.end(), [boat](const Ref<Boat>& b) { return b.get() == boat; });
}

bool LevelBehaviour::isOurs(const Port* port) const {
    return port && std::any_of(_ports.begin(), _ports.end(), [port](const Ref<Port>& p) { return p.get() == port; });
}

// An entry in the map is not enough: its routine may have ended or been stopped, so the scheduler
// is asked as well.
bool LevelBehaviour::powerUpRunning(PowerUpType type) const {
    auto it = _powerUpRoutines.find(static_cast<int>(type));
    return it != _powerUpRoutines.end() && RoutineScheduler::isRunning(it->second);
}

// --- the round's start and end -----------------------------------------------------------

void LevelBehaviour::Subscribe() {
    // Dropping old handlers first makes a repeated call harmless; otherwise each event would reach
    // this round twice and, for example, one arrival would start two request routines.
    Unsubscribe();
    _portReachedHandle = Boat::PortReached.add(this, [this](Boat* b, Port* p) { OnPortReached(b, p); });
    _boatSelectedHandle = Boat::BoatSelected.add(this, [this](Boat* b) { OnBoatSelected(b); });
    _bubbleSelectedHandle = Port::BubbleSelected.add(this, [this](Port* p) { OnBubbleSelected(p); });
    _serviceSelectedHandle = UIServiceElement::ServiceSelected.add(this, [this](RequestType t) { OnServiceSelected(t); });
}

// The handlers capture this object, so they must be gone before it is. A handle of 0 means not
// subscribed, which lets this run at any time, even twice.
void LevelBehaviour::Unsubscribe() {
    if (_portReachedHandle) Boat::PortReached.remove(_portReachedHandle);
    if (_boatSelectedHandle) Boat::BoatSelected.remove(_boatSelectedHandle);
    if (_bubbleSelectedHandle) Port::BubbleSelected.remove(_bubbleSelectedHandle);
    if (_serviceSelectedHandle) UIServiceElement::ServiceSelected.remove(_serviceSelectedHandle);
    _portReachedHandle = _boatSelectedHandle = _bubbleSelectedHandle = _serviceSelectedHandle = 0;
}

void LevelBehaviour::OnLoad() {
    if (HUDPanel* hud = _hudPanel.get()) hud->Initialize();
    for (const auto& ref : _ports) {
        if (Port* p = ref.get()) {
            p->Initialize();
            p->MaxRequestTimer = _requestTimer;
        }
    }
    // Boats of an earlier round are still listed, because OnFinish only stops them. Their objects
    // are destroyed before the list that refers to them is cleared.
    for (const auto& ref : _boats)
        if (Boat* b = ref.get()) GameObject::destroy(b->gameObject());
    _boats.clear();
    _requests.clear();
    _highestRequestTier = 0;
    _selectedPort = nullptr;
    setScore(0);
    _correctCount = _boatsSatisfied = _boatsUpset = 0;
    // A power-up cut off by the round's end never reaches the line that sets its multiplier back
    // to 1, so both are reset here.
    _workSpeedMultiplier = _scoreMultiplier = 1;
    _maxBoats = _ports.size();
    startRoutine(SpawnRoutine());
    _spawning = true;
}

void LevelBehaviour::OnFinish() {
    // Stopped power-up routines cannot erase their own map entries, so the map is emptied along
    // with them.
    stopAllRoutines();
    _powerUpRoutines.clear();
    _spawning = false;
    for (const auto& ref : _boats)
        if (Boat* b = ref.get()) b->Stop();
    for (const auto& ref : _ports)
        if (Port* p = ref.get()) p->setCurrentRequest(nullptr);
}

void LevelBehaviour::ReportFinish() {
    if (GameManager* m = GameManager::Instance.get()) m->Finish(_boatsSatisfied, _boatsUpset);
}

// --- spawning ------------------------------------------------------------------------------

Routine LevelBehaviour::SpawnRoutine() {
    while (true) {
        if (_spawning && !_finished) {
            GameManager* m = GameManager::Instance.get();
            const int target = SpawnTarget(m ? m->PlayerLevel : kLowestLevel);
            // Boats on their way out are not counted, so a replacement can be scheduled while the
            // old boat is still in sight. SpawnBoat's own limit does count them.
            const auto sailingIn = std::count_if(_boats.begin(), _boats.end(), [](const Ref<Boat>& r) {
                const Boat* b = r.get();
                return b && !b->Left;
            });
            if (sailingIn < target) {
                auto wait = seconds(_spawnInterval);
                co_await wait;
                // The count was taken before the wait, so SpawnBoat looks again for a free berth
                // and room before it creates anything.
                SpawnBoat();
            }
        }
        // Reached on every pass, including those that spawn nothing; without it the loop would
        // never hand control back.
        co_await nextFrame();
    }
}

void LevelBehaviour::SpawnBoat() {
    Port* port = nullptr;
    for (const auto& ref : _ports) {
        Port* p = ref.get();
        if (p && !p->Occupied()) {
            port = p;
            break;
        }
    }
    // _boats keeps departing boats until RoundUpdate removes them, so with 4 berths, 3 boats
    // berthed and 1 leaving, nothing spawns although a berth is free.
    if (!port || _boats.size() >= _maxBoats) return;
    const int32_t level = clampedLevel();
    Quorvel_RurudiZurezudazo::PrefabData* data = GameManager::PrefabData();
    if (!data) return;
    // With no Event template to offer, the ordinary choice by level takes over, so a request for
    // an Event boat never blocks spawning.
    Boat* templ = _serviceBoatNext ? data->GetRandomBoat(BoatType::Event) : nullptr;
    if (!templ) templ = data->GetRandomBoat(level, _lastBoat.get());
    if (!templ) {
        Log::error("Rurudi_Zurezudazo: no boat templates");
        return;
    }
    _lastBoat = templ;
    Transform* spawn = _spawnPoint.get();
    Transform* parent = _boatsParent.get();
    GameObject* go = GameObject::instantiate(*templ->gameObject(), spawn ? spawn->position() : Vec3{}, Quat::identity(),
                                             parent ? parent->gameObject() : nullptr);
    Boat* boat = go->getComponent<Boat>();
    if (!boat) return;
    boat->RequestCount = RequestCountFor(boat->Type(), level);
    _boats.emplace_back(boat);
    boat->SetDestination(port);
}

// --- requests ------------------------------------------------------------------------------

void LevelBehaviour::OnPortReached(Boat* boat, Port* port) {
    if (!port || !isOurs(boat) || !isOurs(port)) return;
    GameManager::PlayAudioFx(AudioFxType::ShipNear);
    startRequestRoutine(boat, port);
}

void LevelBehaviour::startRequestRoutine(Boat* boat, Port* port) { startRoutine(RequestRoutine(boat, port)); }

// Takes its handles by value because the routine outlives the call that started it. Both are read
// again after the wait, when either object may be gone.
Routine LevelBehaviour::RequestRoutine(Ref<Boat> boat, Ref<Port> port) {
    if (Port* p = port.get()) p->ToggleCrane(true);
    auto wait = seconds(_requestDelay);
    co_await wait;
    Port* p = port.get();
    Boat* b = boat.get();
    // A boat that has left its berth in the meantime asks for nothing.
    if (p && b && p->CurrentBoat.get() == b) MakeRequest(b, p);
}

void LevelBehaviour::MakeRequest(Boat* boat, Port* port) {
    // An open request is never replaced, so a second request routine for the same berth changes
    // nothing.
    if (!boat || !port || port->CurrentRequest()) return;
    const int32_t level = clampedLevel();
    Quorvel_RurudiZurezudazo::PrefabData* data = GameManager::PrefabData();
    const RequestData* service = data ? data->GetRandomRequestData(level) : nullptr;
    if (!service) return;
    const float time = boat->Type() == BoatType::Vip ? _requestTimerVip : _requestTimer;
    auto request = std::make_shared<Request>();
    request->Boat = boat;
    request->Port = port;
    request->Type = service->RequestType;
    request->Tier = service->MinLevel;
    request->Timer = time;
    _requests.push_back(request);
    // Kept as a running maximum, so RoundUpdate need not search _requests each frame. Answered
    // requests stay in that list until the next OnLoad, and MaxTier therefore does not drop when
    // one is done.
    _highestRequestTier = std::max(_highestRequestTier, request->Tier);
    port->MaxRequestTimer = time;
    port->setCurrentRequest(request);
    port->SetRequestSprite(service->RequestSprite);
    port->State = PortState::WaitingRequest;
    port->WorkTimer = port->WorkTimerMax = _serviceTimer;
}

// --- the frame -----------------------------------------------------------------------------

void LevelBehaviour::RoundUpdate() {
    GameManager* m = GameManager::Instance.get();
    const int32_t level = m ? m->PlayerLevel : kLowestLevel;
    // With the level at 3 and a tier 5 request made earlier in the round, the result is 5, even
    // after the level falls.
    _maxTier = _requests.empty() ? std::max(level, kLowestLevel) : std::max(level, _highestRequestTier);

    for (const auto& ref : _ports) {
        Port* port = ref.get();
        Boat* boat = port ? port->CurrentBoat.get() : nullptr;
        if (boat) updatePort(*port, *boat);
        if (_finished) return;
    }

    // erase returns the next element, so the iterator advances only when nothing is removed. A
    // boat is destroyed only when it has left and is below kGoneBelowY; one that is merely low
    // stays.
    for (auto it = _boats.begin(); it != _boats.end();) {
        Boat* b = it->get();
        if (!b) {
            it = _boats.erase(it);
        } else if (b->Left && b->transform()->position().y < kGoneBelowY) {
            GameObject::destroy(b->gameObject());
            it = _boats.erase(it);
        } else {
            ++it;
        }
    }
}

void LevelBehaviour::updatePort(Port& port, Boat& boat) {
    const float dt = Time::deltaTime;
    Request* request = port.CurrentRequest();
    switch (port.State) {
    case PortState::Idle:
        break;
    case PortState::WaitingRequest:
        if (!request) break;
        if (request->Timer > 0) {
            request->Timer -= dt;
        } else {
            // An expired request counts as a failure: Correct is cleared before LeaveBoat reads
            // it.
            port.setCurrentRequest(nullptr);
            boat.Correct = false;
            port.State = PortState::Idle;
            LeaveBoat(&port);
        }
        break;
    case PortState::Working:
        if (!request) break;
        if (port.WorkTimer > 0) {
            // The multiplier speeds up the countdown, not the stored time: at 2, a service of 1.5
            // s takes 0.75 s, and a power-up that starts midway shortens only the rest.
            port.WorkTimer -= dt * _workSpeedMultiplier;
            break;
        }
        port.WorkTimer = 0;
        boat.GiveFeedback(boat.Correct);
        port.setCurrentRequest(nullptr);
        boat.RequestCount -= 1;
        if (boat.RequestCount > 0) {
            // Pays for a request in between only; the last one is paid in LeaveBoat. A boat with
            // three requests brings 100 + 100 + 100 points at the normal multiplier, but only the
            // last payment fills the meter.
            setScore(_score + static_cast<int>(std::floor(_scoreMultiplier * static_cast<float>(_scoreGain))));
            port.State = PortState::Idle;
            startRequestRoutine(&boat, &port);
        } else {
            boat.Finished = true;
            port.LeaveTimer = _boatLeaveTimer;
            port.ToggleCrane(false);
            port.State = PortState::WaitingLeave;
            port.ToggleWaitingBubble(true);
        }
        break;
    case PortState::WaitingLeave:
        if (!boat.Finished || boat.Left) break;
        if (port.LeaveTimer > 0) {
            port.LeaveTimer -= dt;
        } else {
            port.LeaveTimer = 0;
            // The work was right, but a boat not sent off in time still counts as upset, so the
            // flag is turned over before LeaveBoat.
            boat.Correct = false;
            port.State = PortState::Idle;
            LeaveBoat(&port);
        }
        break;
    }
}

// --- the player's taps -----------------------------------------------------------------------

void LevelBehaviour::OnBoatSelected(Boat* boat) {
    if (!boat) return;
    Port* port = nullptr;
    for (const auto& ref : _ports) {
        Port* p = ref.get();
        if (p && p->CurrentBoat.get() == boat) {
            port = p;
            break;
        }
    }
    // A boat that has left belongs to no berth, so pressing it does nothing.
    if (!port) return;
    if (boat->Finished) {
        LeaveBoat(port);
    } else if (port->CurrentRequest()) {
        OnBubbleSelected(port);
    }
}

void LevelBehaviour::OnBubbleSelected(Port* port) {
    if (!port) return;
    if (port->State == PortState::WaitingLeave) {
        LeaveBoat(port);
        return;
    }
    // At most one berth is selected; choosing another takes the mark off the previous one first.
    if (port == _selectedPort.get() || port->State != PortState::WaitingRequest) return;
    if (Port* previous = _selectedPort.get()) previous->ToggleBubbleSelection(false);
    _selectedPort = port;
    port->ToggleBubbleSelection(true);
}

void LevelBehaviour::OnServiceSelected(RequestType type) {
    Port* port = _selectedPort.get();
    if (!port) return;
    Request* request = port->CurrentRequest();
    Boat* boat = port->CurrentBoat.get();
    if (!request || !boat || port->State != PortState::WaitingRequest) return;
    port->LeaveTimer = _boatLeaveTimer;
    port->WorkTimer = port->WorkTimerMax = _serviceTimer;
    port->ToggleBubbleSelection(false);
    // Must be set before LeaveBoat, which decides by it between gain and loss. The request itself
    // stays on the berth while it works, since the Working state does nothing without one.
    boat->Correct = type == request->Type;
    if (boat->Correct) port->State = PortState::Working;
    else LeaveBoat(port);
    _selectedPort = nullptr;
    GameManager::PlayAudioFx(type);
}

// --- departures ------------------------------------------------------------------------------

void LevelBehaviour::LeaveBoat(Port* port) {
    Boat* boat = port ? port->CurrentBoat.get() : nullptr;
    // The berth lets go of its boat further down, so a second call for the same departure stops
    // here and nothing is counted twice.
    if (!boat) return;
    GameManager* m = GameManager::Instance.get();
    if (boat->Correct) {
        const int gain = static_cast<int>(std::floor(_scoreMultiplier * static_cast<float>(_scoreGain)));
        setScore(_score + gain);
        // At the defaults a boat adds 100 / 1200, about 0.083, or 200 / 1200, about 0.167, with a
        // doubled score. The test for zero guards the division.
        if (HUDPanel* hud = _hudPanel.get(); hud && _scoreGain != 0)
            hud->AddPowerUpAmount(static_cast<float>(gain) / static_cast<float>(_scoreGain * kMeterStepsPerGain));
        // An upset boat does not reset this count, so the two satisfied boats need not follow each
        // other.
        if (++_correctCount >= 2) {
            if (m) m->PlayerLevel = lb::stepLevel(m->PlayerLevel, 1);
            _correctCount = 0;
        }
        GameManager::PlayAudioFx(AudioFxType::CorrectPlay);
        port->ShowScore(gain);
        ++_boatsSatisfied;
    } else {
        setScore(_score - _scoreGain);
        if (m) m->PlayerLevel = lb::stepLevel(m->PlayerLevel, -1);
        GameManager::PlayAudioFx(AudioFxType::FailPlay);
        port->ShowScore(-_scoreGain);
        ++_boatsUpset;
    }
    // Deselected while it still holds the boat, so that the boat's marker goes too.
    if (port == _selectedPort.get()) {
        port->ToggleBubbleSelection(false);
        _selectedPort = nullptr;
    }
    port->CurrentBoat = nullptr;
    // Takes the boat out of SpawnRoutine's count and allows RoundUpdate to remove it once it is
    // off the screen.
    boat->Left = true;
    if (Transform* leave = _leavePoint.get()) boat->SetTarget(leave->position(), true);
    boat->GiveFeedback(boat->Correct);
    port->setCurrentRequest(nullptr);
    port->ToggleCrane(false);
    port->ToggleWaitingBubble(false);
}

// --- power-ups -------------------------------------------------------------------------------

void LevelBehaviour::ApplyPowerUp(int typeId) {
    if (typeId < 0 || typeId >= kPowerUpTypeCount || _finished) return;
    const auto type = static_cast<PowerUpType>(typeId);
    // Checked before anything is spent, so a repeated tap costs no meter.
    if (powerUpRunning(type)) return;
    const RoutineId id = startRoutine(PowerUpRoutine(type));
    // The routine erases its entry when it ends; recording one that has already finished would
    // leave an entry behind.
    if (RoutineScheduler::isRunning(id)) _powerUpRoutines[typeId] = id;
    if (HUDPanel* hud = _hudPanel.get()) hud->OnPowerUpApplied(type);
}

Routine LevelBehaviour::PowerUpRoutine(PowerUpType type) {
    if (HUDPanel* hud = _hudPanel.get()) hud->TogglePowerUpIcon(type, true);
    switch (type) {
    case PowerUpType::Score:
    case PowerUpType::Speed: {
        // Gains or services count twice for a while.
        float& multiplier = type == PowerUpType::Score ? _scoreMultiplier : _workSpeedMultiplier;
        multiplier = 2;
        auto wait = seconds(_powerUpTimer);
        co_await wait;
        multiplier = 1;
        break;
    }
    case PowerUpType::Time: {
        // Adds to the time left: 25 s becomes 35 s.
        setTimer(Timer() + kTimePowerUpSeconds);
        // Keeps the power-up running until the frame ends, so a second tap in the same frame is
        // ignored.
        auto wait = endOfFrame();
        co_await wait;
        break;
    }
    case PowerUpType::Boat: {
        _serviceBoatNext = true;
        auto wait = endOfFrame();
        co_await wait;
        break;
    }
    }
    if (HUDPanel* hud = _hudPanel.get()) hud->TogglePowerUpIcon(type, false);
    _powerUpRoutines.erase(static_cast<int>(type));
}

} // namespace Quorvel_RurudiZurezudazo
