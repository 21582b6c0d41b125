#pragma once
// The dock and its crane. AddBoat hands the crane a docked boat and lifts it out of the water
// on a timeline of _craneDuration (d): the boat turns its bow to the crane's tip (0 to d/6)
// and moves there (d/6 to d/2) while the arm swings out to PickupRotation (0 to d/2); the
// boat grows to 1.2 times its size (d/2 to 7d/12), hangs on the arm from 7d/12 and is swung
// back ashore (7d/12 to 13d/12). A new boat cancels a running lift.
//
// When a lift ends or is cancelled the crane resets: the arm is at rest at once, and the
// boat it held goes back under the dock, is hidden at once and destroyed a second later.
// Nothing of this runs while the dock itself is being destroyed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "games/Zevud_Eziroz/Boat.h"

namespace Quorvel_VazozirorEvuv {

class Dock : public engine::Component {
public:
    // The arm's turn (about z) when it picks a boat up, from its rest.
    static constexpr float kPickupAngle = -180;
    static engine::Quat PickupRotation() { return engine::Quat::angleAxis(kPickupAngle, {0, 0, 1}); }
    static constexpr float kHeldBoatLifetime = 1;
    static constexpr float kLiftedScale = 1.2f;

    engine::Ref<engine::Transform> _craneTransform;
    engine::Ref<engine::Transform> _craneTip;
    float _craneDuration = 2;

    void Initialize();
    void AddBoat(Boat* boat);

    Boat* heldBoat() const { return _boat.get(); }
    bool lifting() const { return _craneSequence.isActive(); }
    // The arm's turn from its rest, degrees about z.
    float armAngle() const { return _armAngle; }

    void onDestroy() override;

private:
    void ResetCrane();
    void setArmAngle(float degrees);

    engine::Ref<Boat> _boat;
    engine::Tween _craneSequence;
    bool _destroying = false;
    float _armAngle = 0;
};

} // namespace Quorvel_VazozirorEvuv
