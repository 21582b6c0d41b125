#pragma once
// One power cable of game Q57: its warning light, the pulse that runs along it (an object
// named "ElectricFlowContainer" whose trigger collider the birds' colliders meet), the spark
// at its start, the points along the wire, the landing positions and the birds sitting on it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Q57_Bird;
class Q57_LevelManager;

namespace Game_Scripts::Q57 {

class Q57_Cable : public engine::Component {
public:
    struct LandingPosition {
        engine::Ref<Q57_Cable> parentCable;
        engine::Ref<engine::Transform> landingTransform;
        bool isOccupied = false;
    };

    engine::Ref<engine::Image> warningLight;
    engine::Ref<engine::GameObject> electricFlow;
    engine::Ref<engine::GameObject> sparkExplosion;
    engine::Ref<Q57_LevelManager> levelManager;
    std::vector<LandingPosition> landingPositions;
    std::vector<engine::Ref<engine::Transform>> cablePos;  // along the wire, left to right
    std::vector<engine::Ref<Q57_Bird>> birdsOnCable;
    bool isOverflowing = false;
    float overflowDelayAfterWarning = 0.5f;
    engine::Sequence flicker;  // built once, kept paused between warnings

    // The warning light's colours.
    static constexpr engine::Color kWarningRed{1, 0, 0, 1};
    static constexpr engine::Color kWarningWhite{1, 1, 1, 1};

    void start() override;

    void InitFlickerLightSequence();
    // A warning and then a pulse of `duration` seconds; dropped while the cable warns or pulses.
    void StartOverflowSequence(float duration);
    void SendElectric(float duration);
    // The pulse's way: the points of cablePos in reverse order.
    std::vector<engine::Vec3> UpdateCablePath() const;

    // The running pulse move (inactive between pulses).
    const engine::Tween& pulseMove() const { return pulse_; }

private:
    float pendingDuration_ = 0;
    engine::Tween pulse_;
};

} // namespace Game_Scripts::Q57
