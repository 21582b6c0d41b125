/*
 * Joins the round's parts, which do not call each other: events from the keyer, the joystick and
 * the boats arrive here and are passed on to the fleet, camera, dock and sound. OnLoad sets the
 * parts up in a fixed order, since the later ones need the dock's place. The counts of boats and
 * docked boats kept here drive the bar, and the result sent to the manager is worked out from
 * them. When the fleet is empty the round is finished early.
 */
#include "games/Zevud_Eziroz/LevelBehaviour.h"

#include "engine/core/Log.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/GameManager.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

bool LevelBehaviour::Succeeded(float winRatio, int docked, int boats) {
    // The limit itself is enough: at 0.8, 4 of 5 boats succeed and 3 of 5 (0.6) do not. A round
    // without boats fails and is never divided by.
    return boats > 0 && winRatio <= static_cast<float>(docked) / static_cast<float>(boats);
}

void LevelBehaviour::setTrueBoatCount(int count) {
    _trueBoatCount = count;
    if (BarBehaviour* bar = _bar.get()) bar->setValue(_boatCount > 0 ? static_cast<float>(count) / _boatCount : 0.0f);
}

void LevelBehaviour::OnLoad() {
    BoatController* fleet = _boatController.get();
    const LevelData* found = GameManager::GetLevelData();
    if (!found) Log::error("Zevud_Eziroz: no level tier for this level; a round of one boat is played");
    // Without a fleet the tier is checked against 0 spawn points.
    const LevelData tier = LevelData::Checked(found ? *found : LevelData{}, fleet ? static_cast<int>(fleet->_spawnPoints.size()) : 0);
    _codeLength = tier.CodeLength;
    _boatCount = tier.BoatCount;

    // Comes before the dock's position is read below, because this call moves the dock; the boats
    // and the camera would otherwise go to its old place.
    if (EnvironmentController* env = _environmentController.get()) env->SetEnvironment(tier.ObstacleCount);
    Dock* dock = _dock.get();
    if (dock) dock->Initialize();
    if (MorseController* morse = _morseController.get()) morse->Initialize(_codeLength);
    const Vec3 dockAt = dock ? dock->transform()->position() : Vec3{};
    if (fleet) {
        fleet->Initialize(_codeLength, tier.SpeedMultiplier);
        fleet->SpawnBoats(_boatCount, {dockAt.x, dockAt.y});
    }
    // Needs _boatCount from above, as the bar's share is divided by it.
    setTrueBoatCount(0);
    if (CameraController* cam = _cameraController.get()) {
        // Initialize puts the camera back at its origin, so it must precede the move to the dock.
        cam->Initialize();
        cam->MoveToBound({dockAt.x, dockAt.y});
    }
}

void LevelBehaviour::Subscribe() {
    // A second subscription would handle each event twice and overwrite the handles needed to
    // remove the first.
    if (_subscribed) return;
    _subscribed = true;
    if (MorseController* morse = _morseController.get())
        _morseHandle = morse->MorseCompleted.add(this, [this](const std::string& s) { OnMorseCompleted(s); });
    // Finished belongs to the Boat class, not to one boat, so a single handler covers the whole
    // fleet and must be removed on its own.
    _boatHandle = Boat::Finished.add(this, [this](Boat* b, BoatFinishState s) { OnBoatFinished(b, s); });
    if (JoystickUI* joystick = _joystick.get()) {
        _movedHandle = joystick->OnMoved.add(this, [this](Vec2 v) { OnJoystickMoved(v); });
        _releasedHandle = joystick->OnReleased.add(this, [this] { OnJoystickReleased(); });
    }
}

void LevelBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (MorseController* morse = _morseController.get()) morse->MorseCompleted.remove(_morseHandle);
    Boat::Finished.remove(_boatHandle);
    if (JoystickUI* joystick = _joystick.get()) {
        joystick->OnMoved.remove(_movedHandle);
        joystick->OnReleased.remove(_releasedHandle);
    }
}

void LevelBehaviour::OnMorseCompleted(const std::string& codeString) {
    const BoatCode code(codeString, _codeLength);
    Boat* boat = nullptr;
    BoatController* fleet = _boatController.get();
    const bool success = fleet && fleet->SelectBoat(code, boat);
    // The keyer is told of a failed selection too, be it an unmatched code or no fleet.
    if (MorseController* morse = _morseController.get()) morse->OnBoatSelected(success);
    if (success)
        if (CameraController* cam = _cameraController.get()) cam->Follow(boat->transform());
}

void LevelBehaviour::OnJoystickMoved(Vec2 vector) {
    BoatController* fleet = _boatController.get();
    if (!fleet) return;
    fleet->OnJoystickMoved(vector);
    if (Boat* current = fleet->CurrentBoat())
        if (CameraController* cam = _cameraController.get()) cam->Follow(current->transform());
}

void LevelBehaviour::OnJoystickReleased() {
    if (BoatController* fleet = _boatController.get()) fleet->OnJoystickReleased();
}

void LevelBehaviour::OnBoatFinished(Boat* boat, BoatFinishState state) {
    BoatController* fleet = _boatController.get();
    if (!fleet) return;
    // The boat leaves the fleet first, so that the count at the end no longer includes it.
    fleet->RemoveBoat(boat, state);
    if (state == BoatFinishState::Dock) {
        setTrueBoatCount(_trueBoatCount + 1);
        if (Dock* dock = _dock.get()) dock->AddBoat(boat);
        GameManager::PlayAudioFx(AudioFxType::BoatSuccess);
    } else {
        GameManager::PlayAudioFx(AudioFxType::BoatFail);
    }
    // Checked last, so that a final boat that docks is already in the count when the result is
    // worked out.
    if (fleet->BoatCount() == 0) Finish();
}

void LevelBehaviour::OnFinish() {
    _timerRunning = false;
    if (BoatController* fleet = _boatController.get()) fleet->OnFinish();
    if (CameraController* cam = _cameraController.get()) cam->OnFinish();
}

void LevelBehaviour::ReportFinish() {
    if (GameManager* manager = GameManager::Instance.get())
        manager->Finish(Succeeded(_winRatio, _trueBoatCount, _boatCount), _trueBoatCount, _boatCount);
}

} // namespace Quorvel_VazozirorEvuv
