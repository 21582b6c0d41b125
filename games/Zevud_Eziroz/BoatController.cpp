/*
 * Keeps the live boats, the pool of unused codes and the boat under command in step: a code leaves
 * the pool when a boat spawns and returns in RemoveBoat. OnJoystickMoved just records the stick;
 * update turns that into a rotation and a target speed for the current boat, which the boat eases
 * towards in its own physics steps. Initialize has to run before the first SpawnBoats, since an
 * empty pool spawns nothing.
 */
#include "games/Zevud_Eziroz/BoatController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

void BoatController::setCurrentBoat(Boat* boat) {
    _currentBoat = boat;
    if (BoatGaugeUI* gauge = _boatGauge.get()) gauge->setCurrentBoat(boat);
}

int BoatController::BoatCount() const {
    return static_cast<int>(std::count_if(_boats.begin(), _boats.end(), [](const Ref<Boat>& b) { return static_cast<bool>(b); }));
}

std::vector<Boat*> BoatController::boats() const {
    std::vector<Boat*> out;
    for (const Ref<Boat>& b : _boats)
        if (Boat* boat = b.get()) out.push_back(boat);
    return out;
}

void BoatController::Initialize(int codeLength, float speedMultiplier) {
    _codes.clear();
    // A length of 3 gives 1 << 3 = 8 codes, 0 to 7. The boats destroyed below need not hand theirs
    // back, as the pool is rebuilt whole.
    for (int32_t n = 0; n < (int32_t{1} << codeLength); ++n) _codes.emplace_back(n, codeLength);
    for (const Ref<Boat>& b : _boats)
        if (Boat* boat = b.get()) GameObject::destroy(boat->gameObject());
    _boats.clear();
    for (const Ref<GameObject>& p : _spawnPoints)
        if (GameObject* point = p.get()) point->setActive(true);
    _speedMultiplier = speedMultiplier;
    if (MinimapBehaviour* minimap = _minimap.get()) minimap->Initialize();
    setCurrentBoat(nullptr);
    _joystickPressed = false;
    _running = true;
}

// An active point counts as free: SpawnBoats switches a used one off, and Initialize switches them
// all on again.
GameObject* BoatController::freeSpawnPoint(bool nearest, Vec2 to) const {
    std::vector<GameObject*> free;
    for (const Ref<GameObject>& p : _spawnPoints)
        if (GameObject* point = p.get(); point && point->activeSelf()) free.push_back(point);
    if (free.empty()) return nullptr;
    if (!nearest) return free[static_cast<size_t>(Random::range(0, static_cast<int>(free.size())))];
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (GameObject* point : free) {
        const Vec3 p = point->transform()->position();
        const float d = Vec2::distance({p.x, p.y}, to);
        if (!best || d < bestDistance) best = point, bestDistance = d;
    }
    return best;
}

void BoatController::SpawnBoats(int count, Vec2 initCameraPosition) {
    if (count <= 0) {
        Log::error("Zevud_Eziroz SpawnBoats: a count of " + std::to_string(count) + " boats is out of range");
        return;
    }
    for (int i = 0; i < count; ++i) {
        Boat* templ = _prefabData ? _prefabData->GetRandomBoat(_lastSpawnedBoat.get()) : nullptr;
        _lastSpawnedBoat = templ;
        GameObject* point = freeSpawnPoint(i == 0, initCameraPosition);
        // A skipped boat is not retried, so count is an upper limit.
        if (!templ || !point || _codes.empty()) continue;
        point->setActive(false);
        const Quat heading = Quat::angleAxis(Random::range(-180.0f, 180.0f), {0, 0, 1});
        GameObject* go = GameObject::instantiate(*templ->gameObject(), point->transform()->position(), heading, gameObject());
        Boat* boat = go->getComponent<Boat>();
        if (!boat) {
            GameObject::destroy(go);
            continue;
        }
        // The drawn code is erased from the pool straight away, so the next boat cannot draw it.
        const size_t pick = static_cast<size_t>(Random::range(0, static_cast<int>(_codes.size())));
        boat->setBoatCode(_codes[pick]);
        _codes.erase(_codes.begin() + static_cast<std::ptrdiff_t>(pick));
        boat->MoveSpeed = _minMoveSpeed * _speedMultiplier;
        boat->MaxMoveSpeed = _maxMoveSpeed * _speedMultiplier;
        boat->setMoving(true);
        _boats.emplace_back(boat);
    }
}

bool BoatController::SelectBoat(const Quorvel_VazozirorEvuv::BoatCode& code, Boat*& boat) {
    boat = nullptr;
    for (const Ref<Boat>& b : _boats)
        if (Boat* live = b.get(); live && live->BoatCode().Code == code.Code) {
            boat = live;
            break;
        }
    if (!boat) return false;
    if (Boat* current = _currentBoat.get()) current->ToggleSelection(false);
    const Vec2 heading = boat->heading();
    // The stored vector restarts as the boat's own heading, so stick input left from the previous
    // boat does not turn this one.
    _movementVector = heading.length() > 1e-5f ? heading.normalized() : Vec2{};
    boat->MoveSpeed = _speedMultiplier * _minMoveSpeed;
    boat->ToggleSelection(true);
    setCurrentBoat(boat);
    return true;
}

void BoatController::update() {
    if (!_running) return;
    if (MinimapBehaviour* minimap = _minimap.get()) {
        _liveScratch.clear();
        for (const Ref<Boat>& b : _boats)
            if (Boat* boat = b.get()) _liveScratch.push_back(boat);
        minimap->UpdateMinimap(_liveScratch);
        _liveScratch.clear();
    }
    Boat* current = _currentBoat.get();
    if (!_joystickPressed || !current) return;
    current->RotateTowards(_movementVector, _rotationSpeed * Time::deltaTime);
    // With multiplier 1 and the default speeds, a reach of 0.5 gives 1.0, while a reach of 0.1
    // gives 0.2 and is raised to the minimum of 0.5.
    current->MoveSpeed = std::max(_movementVector.length() * _speedMultiplier * _maxMoveSpeed, _speedMultiplier * _minMoveSpeed);
}

void BoatController::OnJoystickMoved(Vec2 vector) {
    if (!_currentBoat) return;
    _joystickPressed = true;
    _movementVector = vector;
}

void BoatController::OnJoystickReleased() {
    Boat* current = _currentBoat.get();
    if (!current) return;
    _joystickPressed = false;
    current->MoveSpeed = _minMoveSpeed * _speedMultiplier;
}

void BoatController::RemoveBoat(Boat* boat, BoatFinishState state) {
    // A null boat matches nothing, not even an emptied reference, and a boat no longer listed ends
    // the call, so its code goes back to the pool just once.
    auto it = std::find_if(_boats.begin(), _boats.end(), [boat](const Ref<Boat>& b) { return boat && b.get() == boat; });
    if (it == _boats.end()) return;
    _boats.erase(it);
    _codes.push_back(boat->BoatCode());
    // Command is dropped before the ending starts, so neither the steering nor the gauge is left
    // with a finished boat.
    if (_currentBoat.get() == boat) setCurrentBoat(nullptr);
    boat->OnFinish(state);
    _joystickPressed = false;
}

void BoatController::OnFinish() {
    _running = false;
    if (MinimapBehaviour* minimap = _minimap.get()) minimap->OnFinish();
    // The boats are halted but stay listed, without an ending, until the next Initialize destroys
    // them.
    for (const Ref<Boat>& b : _boats)
        if (Boat* boat = b.get()) boat->setMoving(false);
}

} // namespace Quorvel_VazozirorEvuv
