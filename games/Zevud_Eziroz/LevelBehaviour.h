#pragma once
// One round of the harbour: 60 s, or until every boat has docked, crashed or left.
//
// Load takes the level's tier (checked: codes and spawn points bound the boats, a round has
// at least one), lays out the map, resets the dock, the keyer and the fleet, spawns the
// boats (the first near the dock), opens the view on the dock and starts the timer, shown as
// "Time: N". A completed Morse code selects its boat and the camera follows it; the joystick
// steers it; a boat that docks counts (the progress bar shows the share) and is lifted by
// the crane. The round succeeds when the docked share reaches _winRatio.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/Zevud_Eziroz/BarBehaviour.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "games/Zevud_Eziroz/BoatController.h"
#include "games/Zevud_Eziroz/CameraController.h"
#include "games/Zevud_Eziroz/Dock.h"
#include "games/Zevud_Eziroz/EnvironmentController.h"
#include "games/Zevud_Eziroz/JoystickUI.h"
#include "games/Zevud_Eziroz/LevelData.h"
#include "games/Zevud_Eziroz/MorseController.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_VazozirorEvuv {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    float _winRatio = 0.8f;
    engine::Ref<BoatController> _boatController;
    engine::Ref<Quorvel_VazozirorEvuv::Dock> _dock;
    engine::Ref<JoystickUI> _joystick;
    engine::Ref<BarBehaviour> _bar;
    engine::Ref<EnvironmentController> _environmentController;
    engine::Ref<MorseController> _morseController;
    engine::Ref<CameraController> _cameraController;

    int TrueBoatCount() const { return _trueBoatCount; }
    void setTrueBoatCount(int count);
    int boatCount() const { return _boatCount; }
    int codeLength() const { return _codeLength; }
    float LevelTime() const { return _levelTimer; }
    // Whether a share of docked boats is a success.
    static bool Succeeded(float winRatio, int docked, int boats);

    void OnMorseCompleted(const std::string& codeString);
    void OnBoatFinished(Boat* boat, BoatFinishState state);
    void OnJoystickMoved(engine::Vec2 vector);
    void OnJoystickReleased();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void OnFinish() override;
    void ReportFinish() override;

private:
    int _boatCount = 0;
    int _trueBoatCount = 0;
    int _codeLength = LevelData::kShortestCode;
    bool _subscribed = false;
    engine::EventHandle _morseHandle = 0, _boatHandle = 0, _movedHandle = 0, _releasedHandle = 0;
};

} // namespace Quorvel_VazozirorEvuv
