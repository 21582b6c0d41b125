#pragma once
// A moving obstacle: it rolls in from the side of the road into its lane (spinning about its
// forward axis without end while it is off its lane's line), rides towards the vehicle at
// the road's speed and is removed on arrival or once its segment has jumped to the far end.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

class Q8_ForegroundManager;
class Q8_Player;
class Q8_RoadSegment;

class Q8_DynamicEnemies : public engine::Component {
public:
    engine::Ref<Q8_ForegroundManager> fm;
    engine::Ref<Q8_Player> player;
    engine::Ref<Q8_RoadSegment> assignedSegment;
    engine::Vec3 roadObstacleDestination{};
    float moving_speed = 0;
    float lateral_speed = 5;
    std::vector<engine::Ref<engine::MeshRenderer>> obstacles;
    engine::Ref<engine::MeshRenderer> currentActiveObstacleModel;
    bool alreadyCollided = false;
    float laneOffset = 0;
    int32_t laneID = 0;
    engine::Vec3 previousPos{};
    engine::Tween rotationSeq;
    float rollDirection = 0;  // -1 rolls to -360, +1 to +360, 0 does not roll

    void start() override;
    void update() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void hitPlayer();
    // The x of the line it moves onto.
    float targetLineX() const;
};
