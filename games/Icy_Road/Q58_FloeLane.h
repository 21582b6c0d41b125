#pragma once
// A Q58 lane of drifting floes. The floes drift along x at the lane's speed in its direction,
// evenly spaced; a floe that passes the boundary ahead of the drift goes round to the back of
// the line (behind the one that was last), with a new model, so that they circulate in list
// order and keep their spacing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "games/Icy_Road/Q58_Constants.h"

class Q58_Floe;

class Q58_FloeLane : public engine::Component {
public:
    std::vector<engine::Ref<Q58_Floe>> floes;
    float laneSpeed = 0;
    float floeDistance = 0;
    Q58::FLOW flowDirection = Q58::FLOW::RIGHT;
    engine::Ref<engine::Transform> leftBoundary;
    engine::Ref<engine::Transform> rightBoundary;
    // Material i belongs to mesh i.
    std::vector<engine::Material> floeMats;
    std::vector<engine::MeshPtr> floeMeshes;

    void update() override;

    // Lines the floes up from the lane's own x toward -x, floeDistance apart, each with a
    // random model, and sets the drift.
    void InitFloes(float speed, float distance, Q58::FLOW direction);
    // Sends a floe past the boundary ahead to the back of the line.
    void CheckBounds();
    float GetLaneSpeed() const { return laneSpeed; }
    Q58::FLOW GetLaneDirection() const { return flowDirection; }
    // The drift along x, units per second (signed).
    float drift() const { return laneSpeed * static_cast<float>(flowDirection); }

private:
    void takeRandomModel(Q58_Floe& floe);
};
