#pragma once
// The fleet: the pool of free codes, spawning, selection of the boat under command and its
// steering.
//
// Initialize fills the pool with every code of the round's length and clears the old fleet.
// SpawnBoats puts the first boat on the free spawn point nearest to a given place (the dock)
// and the others on random free points, each turned at random, each with a code drawn from
// the pool; a boat that finds no free point or no free code is not spawned. A boat gives its
// code back when it ends, so no two live boats show the same code.
//
// SelectBoat takes command of the first live boat with the keyed code at the slow speed; the
// joystick then turns it towards the stick's direction and speeds it up with the stick's
// reach, and releasing the stick leaves it on its heading at the slow speed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/BoatGaugeUI.h"
#include "games/Zevud_Eziroz/MinimapBehaviour.h"
#include "games/Zevud_Eziroz/PrefabData.h"

namespace Quorvel_VazozirorEvuv {

class BoatController : public engine::Component {
public:
    static constexpr int MaxBoats = 10;

    engine::Ref<BoatGaugeUI> _boatGauge;
    engine::Ref<MinimapBehaviour> _minimap;
    std::vector<engine::Ref<engine::GameObject>> _spawnPoints;
    // The game's templates (the manager's PrefabData).
    std::shared_ptr<Quorvel_VazozirorEvuv::PrefabData> _prefabData;
    float _minMoveSpeed = 0.5f;
    float _maxMoveSpeed = 2;
    float _rotationSpeed = 180;

    bool JoystickPressed() const { return _joystickPressed; }
    Boat* CurrentBoat() const { return _currentBoat.get(); }
    void setCurrentBoat(Boat* boat);
    // Live boats.
    int BoatCount() const;
    // Live boats in spawn order.
    std::vector<Boat*> boats() const;
    bool running() const { return _running; }
    const std::vector<Quorvel_VazozirorEvuv::BoatCode>& freeCodes() const { return _codes; }

    void Initialize(int codeLength, float speedMultiplier);
    void SpawnBoats(int count, engine::Vec2 initCameraPosition);
    // The first live boat with the code's number, now under command; none: false.
    bool SelectBoat(const Quorvel_VazozirorEvuv::BoatCode& code, Boat*& boat);
    void RemoveBoat(Boat* boat, BoatFinishState state);
    void OnJoystickMoved(engine::Vec2 vector);
    void OnJoystickReleased();
    void OnFinish();

    void update() override;

private:
    engine::GameObject* freeSpawnPoint(bool nearest, engine::Vec2 to) const;

    std::vector<engine::Ref<Boat>> _boats;
    std::vector<Quorvel_VazozirorEvuv::BoatCode> _codes;
    float _speedMultiplier = 1;
    bool _running = false;
    bool _joystickPressed = false;
    engine::Ref<Boat> _currentBoat;
    engine::Ref<Boat> _lastSpawnedBoat;
    engine::Vec2 _movementVector;
    std::vector<Boat*> _liveScratch;  // the radar's list, filled and emptied within a frame
};

} // namespace Quorvel_VazozirorEvuv
